/*
 * Supplies the steps and conditions of a script that are not tied to a board: input, time, the
 * window, the store and what is shown. The script finds an entry by the first word of a line and
 * hands it the words after that one. Steps for before the start write to the script's options,
 * which refuse changes once a game exists; the others ask for the game, which starts it if need
 * be. A condition answers with nothing when it holds and otherwise with what was found instead,
 * and both "expect" and "until" build on that.
 */
#include "playtest/script/script.h"

namespace quillby {
namespace {

using Words = const Arguments&;

// Design points count from the middle of the screen, and the density turns them into pixels. On a
// screen of 800 x 600 with density 2, the point 10,-20 lands on 420,260.
Vec2 onScreen(Vec2 designPoint) {
  return screen::size() / 2.f + designPoint * screen::density();
}

// Asking for the options throws when a game is already running, so a second start is refused.
// Words left out keep what the options held.
void start(Script& script, Words words) {
  DriverOptions& options = script.options();
  if (words.size() > 0) {
    options.scene = words.word(0);
  }
  if (words.size() > 1) {
    options.level = words.integer(1);
  }
  // Called for its effect: the first call creates the game from the options just set.
  script.game();
}

void expect(Script& script, Words words) {
  // What check returns is the reason for the failure, so having a value means the condition does
  // not hold.
  if (const auto found = script.check(words)) {
    throw DriverError(*found);
  }
}

void until(Script& script, Words words) {
  // The condition is looked up and tested afresh at each poll. A misspelt one throws from the
  // first poll instead of using up the wait.
  script.game().waitUntil([&] { return !script.check(words); }, "it");
}

void tapAt(Script& script, Words words) {
  // The game comes first because this may start it, with the window's size from the options, and
  // onScreen depends on the screen's size.
  Driver& game = script.game();
  game.tapAt(onScreen(words.point(0)));
}

void drag(Script& script, Words words) {
  Driver& game = script.game();
  const auto pointOf = [&](std::size_t index) {
    return game.screenPoint(game.require(words.word(index)));
  };
  // The number of words alone decides: two are paths, anything else is read as points that begin
  // at words 0 and 2.
  if (words.size() == 2) {
    game.drag(pointOf(0), pointOf(1));
  } else {
    game.drag(onScreen(words.point(0)), onScreen(words.point(2)));
  }
}

void wheel(Script& script, Words words) {
  Driver& game = script.game();
  const Vec2 point = onScreen(words.point(0));
  // The pointer is moved there first, so that the wheel turns over the point and not over wherever
  // the last step left it.
  game.send({.kind = InputEvent::Kind::Move, .position = point});
  game.send({.kind = InputEvent::Kind::Wheel, .position = point, .wheel = words.number(2)});
}

/// Sets how far the local calendar is ahead of UTC, as a flight or a change of the phone's zone
/// would: the moment stays, and the local date and hour move.
void zone(Script& script, Words words) {
  // The zones of the world run from 12 hours behind UTC to 14 ahead.
  constexpr std::int64_t kWest = -12 * 3600;
  constexpr std::int64_t kEast = 14 * 3600;
  // "-5h" gives -18000 and passes; "15h" gives 54000, past the 50400 of the eastern end. The
  // bounds also make the later cast to int lossless.
  const std::int64_t offset = words.duration(0);
  if (offset < kWest || offset > kEast) {
    throw DriverError(
        fmt::format("\"{}\" is not a zone: they run from -12h to 14h", words.word(0)));
  }
  // Assigned, not added: the same step given twice leaves the same offset.
  script.game().clock().offset = static_cast<int>(offset);
}

std::string spelled(const SaveFile::Value& value) {
  return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

void listStore(Script& script, Words /*words*/) {
  for (const auto& [key, value] : script.game().engine().saveFile().values()) {
    fmt::print("{} = {}\n", key, spelled(value));
  }
}

// Turns a test into a condition's answer: nothing when it holds, else the words for what was
// found.
std::optional<std::string> unless(bool holds, std::string found) {
  return holds ? std::nullopt : std::optional(std::move(found));
}

std::optional<std::string> same(const std::string& found, const std::string& wanted) {
  return unless(found == wanted, fmt::format("it is \"{}\"", found));
}

// With the key alone, being there is enough. A value is compared in its printed form, so a stored
// number 5 matches the word "5".
std::optional<std::string> stored(Driver& game, Words words) {
  const auto& values = game.engine().saveFile().values();
  const auto entry = values.find(words.word(0));
  if (entry == values.end()) {
    return "nothing is stored there";
  }
  return words.size() > 1 ? same(spelled(entry->second), words.word(1)) : std::nullopt;
}

}  // namespace

// The usage text is parsed as well as printed. Its first word is the step's name, a word that
// starts with a bracket is optional, and "..." lifts the upper limit on words. Changing it changes
// what a script may write, so it must agree with the words that the function reads.
std::vector<Step> basicSteps() {
  return {
      {"preset KEY VALUE", "before the start: put a value into the store",
       [](Script& s, Words w) { s.options().stored[w.word(0)] = w.value(1); }},
      {"settings JSON", "before the start: the text of the settings file",
       [](Script& s, Words w) { s.options().settings = w.word(0); }},
      {"window WIDTH HEIGHT", "before the start: the window's size in pixels",
       [](Script& s, Words w) { s.options().screenSize = w.point(0); }},
      {"start [SCENE] [LEVEL]", "start the game; any other step starts it as usual", start},
      {"tap PATH", "tap an object; fails when it is hidden or covered",
       [](Script& s, Words w) { s.game().tap(w.word(0)); }},
      {"tapat X Y", "tap a point", tapAt},
      {"drag FROM TO...", "drag from one PATH to another, or from X Y to X Y", drag},
      {"wheel X Y NOTCHES", "turn the mouse wheel over a point", wheel},
      {"back", "press the back key", [](Script& s, Words) { s.game().back(); }},
      {"wait SECONDS", "let time pass", [](Script& s, Words w) { s.game().wait(w.number(0)); }},
      {"until CONDITION...", "wait for a condition, for a minute at most", until},
      {"expect CONDITION...", "fail unless the condition holds; \"not\" before it turns it round",
       expect},
      {"calendar TIME", "move the calendar",
       [](Script& s, Words w) { s.game().moveCalendar(w.duration(0)); }},
      {"zone TIME", "set the calendar's offset from UTC, as a move to another time zone", zone},
      {"pause", "minimise the window", [](Script& s, Words) { s.game().pause(); }},
      {"resume", "bring the window back", [](Script& s, Words) { s.game().resume(); }},
      {"restart [TIME]", "close the game, and start it again after that time",
       [](Script& s, Words w) { s.game().restart(w.size() > 0 ? w.duration(0) : 0); }},
      {"screenshot FILE", "save a PNG", [](Script& s, Words w) { s.game().screenshot(w.word(0)); }},
      {"strip FILE COUNT SECONDS", "save pictures taken that far apart, side by side in one PNG",
       [](Script& s, Words w) { s.game().strip(w.word(0), w.integer(1), w.number(2)); }},
      {"tree [PATH]", "print the shown objects with their texts and pictures",
       [](Script& s, Words w) { fmt::print("{}", s.game().tree(w.size() > 0 ? w.word(0) : "")); }},
      {"store", "print the stored values", listStore},
  };
}

std::vector<Condition> basicConditions() {
  return {
      {"visible PATH", "the object is shown",
       [](Driver& game, Words w) {
         // Looked up separately, only so that the message can tell a hidden object from a missing
         // one.
         const bool exists = game.find(w.word(0)) != nullptr;
         return unless(game.isVisible(w.word(0)), exists ? "it is hidden" : "it does not exist");
       }},
      {"hidden PATH", "the object exists but is not shown",
       [](Driver& game, Words w) {
         // Takes the object with require, where "visible" uses find, as this condition is about an
         // object that exists.
         return unless(!game.require(w.word(0)).isActive(), "it is shown");
       }},
      {"label PATH TEXT", "the object, or the first label below it, shows the text",
       [](Driver& game, Words w) {
         // Tested first, so the text of an object that is not shown cannot satisfy the condition.
         return game.isVisible(w.word(0)) ? same(game.text(w.word(0)), w.word(1))
                                          : "it is not shown";
       }},
      {"stored KEY [VALUE]", "the store holds the key, with that value", stored},
      {"scene NAME", "the scene is running",
       [](Driver&, Words w) { return same(scenes::currentName(), w.word(0)); }},
      {"sound NAME", "the sound has been played",
       [](Driver& game, Words w) { return unless(game.hasPlayed(w.word(0)), "it has not"); }},
      {"music NAME", "the music is playing",
       [](Driver& game, Words w) {
         // Paused music does not count as playing, even though its name is still held.
         return same(game.audio().musicPaused ? "" : game.audio().music, w.word(0));
       }},
  };
}

}  // namespace quillby
