/*
 * Loads atlas pages from the resource folder and gives other code SDL surfaces that free
 * themselves. A single picture is cut from the full-size page, while a loose image is wrapped
 * without copying its pixels.
 */
#include "platform/render/surface.h"

#include <SDL_image.h>

#include "platform/core/log.h"
#include "platform/storage/resources.h"

namespace quillby {

std::filesystem::path pageFile(int page, bool halfSize) {
  return resources::folder() / "art" /
         fmt::format("{}@{}.qoi", art::pageFile(page), halfSize ? 1 : 2);
}

Surface loadPage(int page, bool halfSize) {
  const auto file = pageFile(page, halfSize);
  Surface surface(IMG_Load(file.c_str()));
  if (!surface) {
    logging::failure("cannot read {}: {}", file.string(), SDL_GetError());
  }
  return surface;
}

Surface cutOut(const Picture& picture) {
  const Surface page = loadPage(picture.page, false);
  if (!page) {
    return nullptr;
  }
  const Vec2 pageSize(page->w, page->h);
  // Texture coordinates are fractions of the page, so 0.25 of 2048 pixels is 512. Rounding keeps a
  // tiny float error from losing a pixel.
  const glm::ivec2 corner = glm::round(picture.uv.min * pageSize);
  const glm::ivec2 size = glm::round(picture.uv.size() * pageSize);
  const SDL_Rect part{corner.x, corner.y, size.x, size.y};
  Surface alone(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32));
  // Copies colour and alpha unchanged; blending onto the empty target would darken
  // half-transparent edges.
  SDL_SetSurfaceBlendMode(page.get(), SDL_BLENDMODE_NONE);
  SDL_BlitSurface(page.get(), &part, alone.get(), nullptr);
  return alone;
}

Surface surfaceOf(const Image& image) {
  // The library takes pixels as writable although it only reads these.
  return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()),
                                                    image.width, image.height, 32, image.width * 4,
                                                    SDL_PIXELFORMAT_RGBA32));
}

}  // namespace quillby
