#pragma once

#include "data/level/level_file.h"

/// Levels as short texts: a few header lines and a grid of tokens. docs/level-format.md has the
/// notation. Reading checks the level, and throws `LevelFileError` naming the line or the level.
namespace quillby::sketch {

struct NumberedLevel {
  /// 0 for a sketch without a `level` line.
  int number = 0;
  LevelFile level;
};

/// A text that holds one level.
LevelFile read(std::string_view text);
/// A text that holds any number of levels; `name` is for the errors.
std::vector<NumberedLevel> readAll(std::string_view text, std::string_view name);

/// The sketch that reads back as exactly this level.
std::string write(const LevelFile& level, int number);

/// Carries out what follows the word `set`: "FIELD VALUE..." or "FIELD[INDEX] VALUE".
void set(LevelFile& level, const std::vector<std::string>& words);

}  // namespace quillby::sketch
