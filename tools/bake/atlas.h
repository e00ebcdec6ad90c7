#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "bake/canvas.h"

namespace bake {

/// Trims and packs pictures, and writes the pages `<name>_0`, `<name>_1`... in both sizes.
/// Returns their index: "pages", "sprites" and "rigs", with the pages counted from 0.
nlohmann::json writeAtlas(const std::string& name, std::vector<Picture> pictures,
                          const Path& outFolder);

/// The two files of a page in the index: full size, then half size.
std::array<Path, 2> pageFiles(const nlohmann::json& page, const Path& outFolder);

}  // namespace bake
