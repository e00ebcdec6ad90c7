#pragma once

#include "data/level/level_file.h"

namespace quillby {

struct DrawOptions {
  int seed = 1;
  bool grid = true;
  /// The text of a settings file.
  std::string settings = "{}";
};

/// Saves a picture of the level scene once the level's opening board has come to rest.
void drawLevel(const LevelFile& level, int number, const std::filesystem::path& png,
               const DrawOptions& options);

}  // namespace quillby
