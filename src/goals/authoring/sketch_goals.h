#pragma once

#include "data/level/level_file.h"

/// The words of a sketch's `goals` and `spawn` lines, such as "butter:12". The readers throw
/// `LevelFileError`.
namespace quillby::sketch {

void readGoal(LevelGoals& goals, std::string_view word);
void readSpawn(LevelGoals& goals, std::string_view word);
std::vector<std::string> goalWords(const LevelGoals& goals);
std::vector<std::string> spawnWords(const LevelGoals& goals);

}  // namespace quillby::sketch
