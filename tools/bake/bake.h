#pragma once

#include "bake/files.h"

namespace bake {

/// Bakes every folder of `artFolder` into atlas pages and `index.json`, as docs/art.md describes.
/// An atlas whose sources have not changed since the last bake into `outFolder` is left as it is.
void bakeArt(const Path& artFolder, const Path& outFolder, const Path& cacheFolder);

}  // namespace bake
