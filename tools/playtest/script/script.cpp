/*
 * Runs a playtest script line by line: a line is split into words, its first word picks a step
 * from a table, and the step acts on the script's game. Conditions are looked up in the same way
 * from a table of their own. The game is created when first asked for, and the options can change
 * only until then. An error is passed on with the script's name, the line's number and its text.
 */
#include "playtest/script/script.h"

#include <charconv>
#include <iomanip>
#include <sstream>

namespace quillby {
namespace {

template <class Entry>
std::vector<Entry> joined(std::initializer_list<std::vector<Entry>> tables) {
  std::vector<Entry> all;
  for (const auto& table : tables) {
    all.insert(all.end(), table.begin(), table.end());
  }
  return all;
}

const std::vector<Step>& steps() {
  // Built once, on first use. lookUp returns references into the table, so it has to outlive the
  // calls.
  static const auto kAll = joined({basicSteps(), levelSteps()});
  return kAll;
}

const std::vector<Condition>& conditions() {
  static const auto kAll = joined({basicConditions(), levelConditions()});
  return kAll;
}

std::vector<std::string> wordsOf(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  // Quotes keep spaces inside a word, and # starts a comment only where a word would begin: a#b
  // stays whole, and so does a quoted word with # in it. At the end of the line the read fails and
  // ends the loop.
  for (std::string word; (in >> std::ws).peek() != '#' && in >> std::quoted(word);) {
    words.push_back(word);
  }
  return words;
}

/// The entry that `words` begin with, once their number has been checked against its usage.
template <class Entry>
const Entry& lookUp(const std::vector<Entry>& table, const Arguments& words) {
  for (const Entry& entry : table) {
    const auto usage = wordsOf(entry.usage);
    if (usage.front() != words.word(0)) {
      continue;
    }
    // The entry's own name counts on both sides. "start [SCENE] [LEVEL]" takes one to three words,
    // while "drag FROM TO..." needs at least three and has no upper limit.
    const auto needed = static_cast<std::size_t>(
        std::ranges::count_if(usage, [](const auto& word) { return !word.starts_with('['); }));
    const bool open = entry.usage.find("...") != std::string::npos;
    if (words.size() < needed || (words.size() > usage.size() && !open)) {
      throw DriverError("write it as: " + entry.usage);
    }
    return entry;
  }
  throw DriverError(fmt::format("unknown word \"{}\"; --help lists them", words.word(0)));
}

template <class Entry>
std::string listed(const std::vector<Entry>& table) {
  std::string text;
  for (const Entry& entry : table) {
    text += fmt::format("  {:<28}{}\n", entry.usage, entry.help);
  }
  return text;
}

template <class Number>
std::optional<Number> parsed(std::string_view word) {
  Number number{};
  const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
  // The whole word has to be used up, so "12px" is no number, and neither is one too large for the
  // type.
  return error == std::errc() && end == word.end() ? std::optional(number) : std::nullopt;
}

template <class Number>
Number required(std::string_view word) {
  if (const auto number = parsed<Number>(word)) {
    return *number;
  }
  throw DriverError(fmt::format("\"{}\" is not a number that fits here", word));
}

}  // namespace

const std::string& Arguments::word(std::size_t index) const {
  if (index >= words_.size()) {
    throw DriverError("a word is missing");
  }
  return words_[index];
}

int Arguments::integer(std::size_t index) const {
  return required<int>(word(index));
}

float Arguments::number(std::size_t index) const {
  return required<float>(word(index));
}

std::int64_t Arguments::duration(std::size_t index) const {
  const std::string_view text = word(index);
  // "-1d" gives -1 * 86400 = -86400. The count is widened before it is multiplied, so a long time
  // does not overflow an int. A bare "0" is refused for want of a unit.
  for (const auto& [unit, length] : {std::pair{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}}) {
    if (text.ends_with(unit)) {
      return std::int64_t{required<int>(text.substr(0, text.size() - 1))} * length;
    }
  }
  throw DriverError(fmt::format("\"{}\" needs one of the units s, m, h and d", text));
}

SaveFile::Value Arguments::value(std::size_t index) const {
  // "12" becomes a number, while "1.5" and "abc" stay text.
  if (const auto number = parsed<int>(word(index))) {
    return *number;
  }
  return word(index);
}

// Stops at the first step that fails. A script that never touched the game still starts one at the
// end, for the closing step.
void Script::run(const std::string& text, std::string_view name) {
  std::istringstream lines(text);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    const Arguments words(wordsOf(line));
    try {
      // Blank lines and lines with only a comment have no words; they are skipped, but still
      // counted so that reported numbers match the text.
      if (words.size() > 0) {
        lookUp(steps(), words).run(*this, words.rest());
      }
    } catch (const std::exception& error) {
      throw DriverError(fmt::format("{}:{}: {}: {}", name, number, line, error.what()));
    }
  }
  // What the last step set off, and the closing of the game, must go well too.
  game().step();
  game_.reset();
  Driver::throwFailures();
}

std::string Script::help() {
  return fmt::format(
      "A script has one step to a line. Words with spaces go in double quotes, and # begins a\n"
      "comment. A PATH is the end of an object's path, such as PanelHeart/close. X and Y are\n"
      "design pixels from the middle of the screen, y up. A TIME is like 90s, 30m, 2h or -1d.\n\n"
      "Steps:\n{}\nConditions:\n{}",
      listed(steps()), listed(conditions()));
}

Driver& Script::game() {
  // A game once made is kept, and later changes to the options would not go through here again.
  return game_ ? *game_ : game_.emplace(options_);
}

DriverOptions& Script::options() {
  if (game_) {
    throw DriverError("this step must come before the game starts");
  }
  return options_;
}

std::optional<std::string> Script::check(const Arguments& words) {
  if (words.word(0) == "not") {
    // Only the answer is turned round. A misspelt condition still throws, so "not" cannot make it
    // pass.
    return check(words.rest()) ? std::nullopt : std::optional<std::string>("it is so");
  }
  return lookUp(conditions(), words).run(game(), words.rest());
}

}  // namespace quillby
