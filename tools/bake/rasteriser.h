#pragma once

#include <string>

#include "bake/image.h"

namespace bake {

/// Draws an SVG document with `rsvg-convert`, or takes the picture from the cache. Entries are
/// named by content and appear whole, so several bakes can share one cache at the same time.
Image rasterise(const std::string& svg, const Path& cacheFolder);

}  // namespace bake
