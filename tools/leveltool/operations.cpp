/*
 * Turns text such as "setPanel 3,4 5" into calls on a LevelEditor. A table pairs each usage line
 * with an editor method; that line supplies the name to match, the number of words to expect, the
 * way each argument is read and the help text. Arguments are read as ints and cast to the method's
 * parameter types at the call. `set` is not in the table: it is held back and handed to the sketch
 * code once the other operations are done.
 */
#include "leveltool/operations.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <tuple>

#include "data/level/level_text.h"
#include "goals/authoring/level_editor.h"
#include "goals/authoring/sketch.h"

namespace quillby {
namespace {

using Words = std::vector<std::string>;

// The usage must name as many arguments as the method takes, since the word count is checked
// against the usage and not against the method.
struct Operation {
  /// `usage` is the operation's name followed by those of its arguments.
  template <class... Arguments>
  Operation(std::string_view usage, void (LevelEditor::*method)(Arguments...))
      : names(level_text::words(usage)) {
    run = [method](LevelEditor& editor, const std::vector<int>& numbers) {
      // A method without arguments expands the pack below to nothing, which leaves this counter
      // unused.
      [[maybe_unused]] std::size_t next = 0;
      // The braces matter: they evaluate their items from left to right, so `next++` deals the
      // numbers out in order. The arguments of an ordinary call have no such order.
      std::apply(method, std::tuple<LevelEditor&, Arguments...>{
                             editor, static_cast<Arguments>(numbers.at(next++))...});
    };
  }

  Words names;
  std::function<void(LevelEditor&, const std::vector<int>&)> run;
};

const std::vector<Operation>& allOperations() {
  using E = LevelEditor;
  // Built once, on first use. A new row is enough to make an operation run and appear in the help.
  // CELL and SLOT have a meaning in `readArgument`; other argument names serve the messages.
  static const std::vector<Operation> kOperations = {
      {"togglePanel CELL STEP", &E::togglePanel},
      {"setPanel CELL TYPE", &E::setPanel},
      {"clickAll STEP", &E::clickAll},
      {"toggleMultiPanel CELL STEP LAYER", &E::toggleMultiPanel},
      {"setMultiPanel CELL TYPE LAYER", &E::setMultiPanel},
      {"setDefaultStrengthMultiPanel CELL LAYER", &E::setDefaultStrengthMultiPanel},
      {"togglePiece CELL STEP", &E::togglePiece},
      {"setPiece CELL TYPE", &E::setPiece},
      {"toggleColor CELL STEP", &E::toggleColor},
      {"toggleConvey ROW DIRECTION", &E::toggleConvey},
      {"toggleSnowSkin CELL TAG", &E::toggleSnowSkin},
      {"toggleSubPanelTB SLOT STEP", &E::toggleSubPanelTB},
      {"toggleSubPanelLR SLOT STEP", &E::toggleSubPanelLR},
      {"toggleSubPanelLRAlt SLOT STEP", &E::toggleSubPanelLRAlt},
      {"setSubPanelTB SLOT TYPE", &E::setSubPanelTB},
      {"setSubPanelLR SLOT TYPE", &E::setSubPanelLR},
      {"setSubPanelLRAlt SLOT TYPE", &E::setSubPanelLRAlt},
      {"ShanHang ROW_FROM_1", &E::ShanHang},
      {"ShanLie COLUMN_FROM_1", &E::ShanLie},
      {"BuHang", &E::BuHang},
      {"BuQuanLie", &E::BuQuanLie},
      {"BuQuanQita", &E::BuQuanQita},
      {"ChangeStrength ROW COLUMN", &E::ChangeStrength},
      {"resetMe", &E::resetMe},
      {"resetPanelOnly", &E::resetPanelOnly},
      {"resetPieceOnly", &E::resetPieceOnly},
      {"resetColorOnly", &E::resetColorOnly},
      {"resetSubPanelOnly", &E::resetSubPanelOnly},
  };
  return kOperations;
}

int readArgument(const LevelInfo& info, std::string_view name, std::string_view word) {
  // Coordinates are accepted for CELL and SLOT alone. A word without a comma is taken as the index
  // itself.
  if ((name != "CELL" && name != "SLOT") || word.find(',') == std::string_view::npos) {
    return level_text::as<int>(word);
  }
  const auto place = level_text::as<Cell>(word);
  // Wall slots are tested against a board one larger each way: for 9 by 9 cells, 10 by 10 slots.
  // The index below still comes from the real board.
  const LevelInfo slots{info.boardWidth + 1, info.boardHeight + 1};
  if (!(name == "CELL" ? info : slots).contains(place)) {
    throw LevelFileError(fmt::format("{} is off the board", word));
  }
  return name == "CELL" ? info.cellIndex(place) : info.wallIndex(place);
}

void apply(LevelFile& level, const Words& words) {
  const auto operation = std::ranges::find_if(allOperations(), [&](const Operation& candidate) {
    // Blank text has no first word to look at, so it matches nothing and ends as an unknown
    // operation.
    return !words.empty() && candidate.names.front() == words.front();
  });
  if (operation == allOperations().end()) {
    throw LevelFileError("there is no such operation");
  }
  // Both counts include the name: "setPanel 3,4 5" has three words, as does its usage.
  if (words.size() != operation->names.size()) {
    throw LevelFileError(fmt::format("write it as \"{}\"", fmt::join(operation->names, " ")));
  }
  std::vector<int> numbers;
  for (std::size_t i = 1; i < words.size(); ++i) {
    numbers.push_back(readArgument(level.info, operation->names[i], words[i]));
  }
  // Made after all the arguments have been read, so a bad word stops the operation before the
  // editor touches the level.
  LevelEditor editor(level);
  operation->run(editor, numbers);
}

}  // namespace

void applyOperations(LevelFile& level, const std::vector<std::string>& operations) {
  // A `set` can leave the arrays at any length, which the other operations must not meet.
  std::vector<Words> sets;
  for (const std::string& text : operations) {
    const Words words = level_text::words(text);
    if (!words.empty() && words.front() == "set") {
      // Kept without its first word. A `set` written before "resetMe" therefore takes effect after
      // it.
      sets.emplace_back(words.begin() + 1, words.end());
    } else {
      // The call is qualified because `Words` is a std::vector, which would bring `std::apply`
      // into the lookup as well.
      level_text::within(level_text::quoted(text), [&] { quillby::apply(level, words); });
    }
  }
  for (const Words& words : sets) {
    sketch::set(level, words);
  }
}

std::string operationsHelp() {
  std::string help =
      "A CELL or wall SLOT is X,Y from the bottom left, or its index. Rows count from the top.\n";
  for (const Operation& operation : allOperations()) {
    help += fmt::format("  {}\n", fmt::join(operation.names, " "));
  }
  // `set` has no row in the table, so its two forms are added by hand.
  return help + "  set FIELD VALUE...\n  set FIELD[INDEX] VALUE";
}

}  // namespace quillby
