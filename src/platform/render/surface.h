#pragma once

#include <SDL_surface.h>

#include <filesystem>
#include <memory>

#include "platform/render/art.h"

namespace quillby {

struct SurfaceFreer {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFreer>;

/// The file of an atlas page at full or half size.
std::filesystem::path pageFile(int page, bool halfSize);
/// An atlas page at full or half size; null if its file cannot be read.
Surface loadPage(int page, bool halfSize);
/// A baked picture on its own.
Surface cutOut(const Picture& picture);
/// A view of the image's pixels, which must outlive it.
Surface surfaceOf(const Image& image);

}  // namespace quillby
