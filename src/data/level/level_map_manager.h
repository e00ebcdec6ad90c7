#pragma once

#include "data/level/level_file.h"

namespace quillby {

/// Finds the game's levels by number: among the shipped resources, or in the settings' level
/// folder. Every operation throws `LevelFileError` when it fails, and then has changed nothing.
struct LevelMapManager {
  /// Where the shipped levels come from, relative to the project's root.
  static constexpr const char* kSourceFolder = "Assets/Resources/LevelData";

  static LevelFile load(int levelnumber);
  static void readLevelMapXmlFile(int levelnumber, LevelInfo& info, LevelGoals& goals,
                                  LevelLayout& layout, std::vector<int>& normalWeights);

  static void CreateLevelMapXmlFile(const LevelFile& level, int levelnumber,
                                    const std::filesystem::path& folder = kSourceFolder);
  /// Replaces a text file. Characters outside ASCII become "?".
  static void CreateFile(const std::filesystem::path& path, std::string_view name,
                         std::string_view change_value);

  static std::filesystem::path fileOf(int levelnumber, const std::filesystem::path& folder);
};

}  // namespace quillby
