#pragma once

#include <string>
#include <vector>

#include "bake/files.h"

namespace bake {

struct PreviewOptions {
  double scale = 2;  ///< Pixels for each design pixel.
  std::string background = "#6f9f86";
  bool parts = false;  ///< Whether each part of a rig is shown too.
};

/// Writes a PNG contact sheet: every sprite of the sheets in its frame, above its name.
void writePreview(const Path& output, const std::vector<Path>& sheetFiles,
                  const PreviewOptions& options);

}  // namespace bake
