#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "playtest/driver/driver.h"

namespace quillby {

class Script;

/// The words of a line that follow its first. Asking for one that is missing or is not a number
/// throws `DriverError`.
class Arguments {
 public:
  explicit Arguments(std::vector<std::string> words) : words_(std::move(words)) {}

  [[nodiscard]] std::size_t size() const { return words_.size(); }
  [[nodiscard]] const std::string& word(std::size_t index) const;
  [[nodiscard]] int integer(std::size_t index) const;
  [[nodiscard]] float number(std::size_t index) const;
  [[nodiscard]] Vec2 point(std::size_t index) const { return {number(index), number(index + 1)}; }
  /// A whole number with the unit s, m, h or d, in seconds.
  [[nodiscard]] std::int64_t duration(std::size_t index) const;
  /// A number where the word is one, and a text otherwise.
  [[nodiscard]] SaveFile::Value value(std::size_t index) const;
  [[nodiscard]] Arguments rest() const { return Arguments({words_.begin() + 1, words_.end()}); }

 private:
  std::vector<std::string> words_;
};

/// One entry of a script's vocabulary. The first word of `usage` is its name, and each further word
/// stands for one argument; those in square brackets may be left out, and "..." takes any number.
template <class Action>
struct Phrase {
  std::string usage;
  std::string help;
  std::function<Action> run;
};

using Step = Phrase<void(Script&, const Arguments&)>;
/// Returns nothing when it holds, and otherwise what was found instead.
using Condition = Phrase<std::optional<std::string>(Driver&, const Arguments&)>;

/// The two tables. To teach scripts more, add a file that lists further entries and join it in
/// script.cpp.
std::vector<Step> basicSteps();
std::vector<Condition> basicConditions();
std::vector<Step> levelSteps();
std::vector<Condition> levelConditions();

/// A play-through written as text: one step to a line, words with spaces in double quotes, and
/// comments from a '#' on.
class Script {
 public:
  explicit Script(DriverOptions options) : options_(std::move(options)) {}

  /// Throws `DriverError`, naming the line as `name`:number, at the first step that fails.
  void run(const std::string& text, std::string_view name);
  static std::string help();

  /// The game, which starts when it is first asked for.
  Driver& game();
  /// How the game will start. Throws once it has.
  DriverOptions& options();
  /// Tests the condition that `words` spell out.
  std::optional<std::string> check(const Arguments& words);

 private:
  DriverOptions options_;
  std::optional<Driver> game_;
};

}  // namespace quillby
