#include "platform/render/renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <numeric>
#include <optional>
#include <span>
#include <tuple>

#include "platform/core/log.h"
#include "platform/device/screen.h"
#include "platform/render/canvas.h"
#include "platform/render/glyphs.h"
#include "platform/render/page_loader.h"
#include "platform/render/surface.h"

namespace quillby {
namespace {

/// A loose image that has not been drawn for this many frames is let go.
constexpr int kFramesKept = 150;
/// The atlas pages that are kept, in bytes of pixels. All the baked art fits at its full size, so
/// that no screen waits for its pictures once they have been read.
constexpr std::size_t kPageBudget = std::size_t{256} << 20;
/// How long a frame may spend on making textures of the pages read in the background.
constexpr auto kAdoptingTime = std::chrono::milliseconds(6);
/// Up to this density the pages are drawn from the half-size files, which need no shrinking.
constexpr float kHalfSizeDensity = 1.1f;
constexpr int kEighths = 8;
constexpr float kLongestSoftwareEdge = 256;
constexpr float kMostCuts = 32;
constexpr float kLongestTurnedCopy = 2048;
/// The pictures kept scaled to the size at which they are drawn, in bytes of pixels.
constexpr std::size_t kScaledBudget = std::size_t{64} << 20;
/// A scaled copy not drawn for this many frames is let go, as one drawn at a passing size is.
constexpr int kScaledFramesKept = 4;

using Quad = std::span<const Vertex, 4>;

struct Texture {
  std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> handle{nullptr, &SDL_DestroyTexture};
  /// Held so that its address is not given to another image.
  std::shared_ptr<const Image> image;
  glm::ivec2 size{0};
  int lastUsed = 0;
  std::size_t bytes = 0;
  /// Its page could not be read, which has been said.
  bool missing = false;
  /// Tells the scaled copies of this texture from those of one made later at the same address.
  std::uint64_t serial = 0;
};

/// A part of a texture, scaled to a size it is drawn at.
struct ScaledKey {
  std::uint64_t serial = 0;
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  glm::ivec2 size{0};
  auto operator<=>(const ScaledKey& other) const {
    return std::tie(serial, x, y, w, h, size.x, size.y) <=>
           std::tie(other.serial, other.x, other.y, other.w, other.h, other.size.x, other.size.y);
  }
  bool operator==(const ScaledKey&) const = default;
};

/// The software renderer copies a picture fastest at its own size, so it reads the pages at the
/// screen's density; a graphics card shrinks them itself.
PageForm formFor(bool software, float density) {
  if (density <= kHalfSizeDensity) {
    return {.halfSize = true};
  }
  if (!software) {
    return {};
  }
  return {.eighths = std::clamp(static_cast<int>(std::ceil(density / 2 * kEighths)), 1, kEighths)};
}

bool isPlainRectangle(Quad quad) {
  return quad[0].position.y == quad[1].position.y && quad[1].position.x == quad[2].position.x &&
         quad[2].position.y == quad[3].position.y && quad[3].position.x == quad[0].position.x &&
         quad[0].position.x < quad[1].position.x && quad[3].position.y < quad[0].position.y &&
         quad[0].color == quad[1].color && quad[0].color == quad[2].color &&
         quad[0].color == quad[3].color;
}

Vertex blend(const Vertex& from, const Vertex& to, float share) {
  Vertex vertex{glm::mix(from.position, to.position, share), {}, glm::mix(from.uv, to.uv, share)};
  for (std::size_t channel = 0; channel < vertex.color.size(); ++channel) {
    vertex.color[channel] = std::lround(std::lerp(from.color[channel], to.color[channel], share));
  }
  return vertex;
}

/// SDL's software renderer multiplies a triangle's area by its texel positions in 32 bits, so a
/// large one shows other parts of its page. This cuts a quad into pieces that are safe.
std::vector<Vertex> inSmallPieces(Quad quad) {
  const auto cuts = [&](int a, int b, int c, int d) {
    const float length = std::max(glm::distance(quad[a].position, quad[b].position),
                                  glm::distance(quad[c].position, quad[d].position));
    return 1 + static_cast<int>(std::min(kMostCuts, length / kLongestSoftwareEdge));
  };
  const glm::ivec2 pieces{cuts(0, 1, 3, 2), cuts(0, 3, 1, 2)};
  const auto at = [&](int x, int y) {
    const Vec2 share = Vec2(x, y) / Vec2(pieces);
    return blend(blend(quad[0], quad[1], share.x), blend(quad[3], quad[2], share.x), share.y);
  };
  std::vector<Vertex> vertices;
  for (int y = 0; y < pieces.y; ++y) {
    for (int x = 0; x < pieces.x; ++x) {
      vertices.insert(vertices.end(), {at(x, y), at(x + 1, y), at(x + 1, y + 1), at(x, y + 1)});
    }
  }
  return vertices;
}

/// Rounds the edges rather than the size, so that neighbours still meet.
SDL_Rect wholePixels(Vec2 topLeft, Vec2 bottomRight) {
  const glm::ivec2 from = glm::round(topLeft);
  const glm::ivec2 to = glm::round(bottomRight);
  return {from.x, from.y, to.x - from.x, to.y - from.y};
}

/// Cuts a copy down to the part inside `bounds`. SDL scales a copy that crosses the edge of its
/// surface whole, into a surface of its own, before it cuts it. False when nothing is left.
bool cutTo(const SDL_Rect& bounds, SDL_Rect& from, SDL_Rect& to) {
  SDL_Rect shown;
  if (SDL_IntersectRect(&to, &bounds, &shown) == SDL_FALSE) {
    return false;
  }
  if (SDL_RectEquals(&shown, &to) == SDL_TRUE) {
    return true;
  }
  const double across = static_cast<double>(from.w) / to.w;
  const double down = static_cast<double>(from.h) / to.h;
  const auto left = std::lround(from.x + (shown.x - to.x) * across);
  const auto top = std::lround(from.y + (shown.y - to.y) * down);
  const auto right = std::lround(from.x + (shown.x + shown.w - to.x) * across);
  const auto bottom = std::lround(from.y + (shown.y + shown.h - to.y) * down);
  from = {static_cast<int>(left), static_cast<int>(top),
          std::max(1, static_cast<int>(right - left)), std::max(1, static_cast<int>(bottom - top))};
  to = shown;
  return true;
}

/// A quad that is a turned or mirrored rectangle of one colour, as SDL's turning copy takes it.
struct TurnedCopy {
  SDL_Rect from;
  SDL_Rect to;
  double degrees = 0;
  SDL_RendererFlip flip = SDL_FLIP_NONE;
};

/// Null for a quad that is slanted or shaded.
std::optional<TurnedCopy> asTurnedCopy(Quad quad, glm::ivec2 textureSize) {
  constexpr float kSquare = 1e-3f;
  const Vec2 across = quad[1].position - quad[0].position;
  const Vec2 up = quad[3].position - quad[0].position;
  const float width = glm::length(across);
  const float height = glm::length(up);
  const bool oneColor = std::ranges::all_of(
      quad, [&](const Vertex& corner) { return corner.color == quad[0].color; });
  // SDL turns the whole picture, also what falls outside the screen.
  const bool tooLarge = std::max(width, height) > kLongestTurnedCopy;
  if (!oneColor || tooLarge || width < 1 || height < 1 ||
      std::abs(glm::dot(across, up)) > kSquare * width * height) {
    return std::nullopt;
  }
  const Vec2 size(textureSize);
  const Vec2 low = glm::min(quad[3].uv, quad[1].uv) * size;
  const Vec2 high = glm::max(quad[3].uv, quad[1].uv) * size;
  TurnedCopy copy{.from = wholePixels(low, high)};
  copy.from.w = std::max(copy.from.w, 1);
  copy.from.h = std::max(copy.from.h, 1);
  // Unturned, the picture's top is up the screen, against its rows, which run down.
  const bool mirroredOnScreen = across.x * up.y - across.y * up.x > 0;
  const bool mirroredAcross = quad[1].uv.x < quad[0].uv.x;
  const bool mirroredDown = quad[3].uv.y > quad[0].uv.y;
  int flip = mirroredAcross ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
  if (mirroredOnScreen != mirroredDown) {
    flip |= SDL_FLIP_VERTICAL;
  }
  copy.flip = static_cast<SDL_RendererFlip>(flip);
  copy.degrees = glm::degrees(std::atan2(across.y, across.x));
  const Vec2 middle = (quad[0].position + quad[2].position) / 2.f;
  copy.to = wholePixels(middle - Vec2(width, height) / 2.f, middle + Vec2(width, height) / 2.f);
  return copy;
}

}  // namespace

/// The pixels of a streamed texture, read or written in place while this lives.
struct Locked {
  Locked(SDL_Texture* texture, glm::ivec2 size) {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0) {
      locked = texture;
      surface.reset(SDL_CreateRGBSurfaceWithFormatFrom(pixels, size.x, size.y, 32, pitch,
                                                       SDL_PIXELFORMAT_ARGB8888));
    }
  }
  explicit Locked(const Texture& texture) : Locked(texture.handle.get(), texture.size) {}
  Locked(const Locked&) = delete;
  Locked& operator=(const Locked&) = delete;
  ~Locked() {
    surface.reset();
    if (locked != nullptr) {
      SDL_UnlockTexture(locked);
    }
  }

  Surface surface;
  SDL_Texture* locked = nullptr;
};

/// A product of two channels over 255, to the nearest but one in a few.
constexpr std::uint32_t byShare(std::uint32_t value, std::uint32_t share) {
  const std::uint32_t product = value * share;
  return (product + 1 + (product >> 8)) >> 8;
}

/// Blends a row of pixels with their alpha, tinted by `color`, onto or added to the screen's.
template <bool kAdditive>
void blendRow(const std::uint32_t* from, std::uint32_t* to, int width,
              std::array<std::uint8_t, 4> color) {
  const auto [red, green, blue, alpha] = color;
  for (int x = 0; x < width; ++x) {
    const std::uint32_t pixel = from[x];
    const std::uint32_t share = byShare(pixel >> 24, alpha);
    // Most of a burst's square is clear.
    if (share == 0) {
      continue;
    }
    const std::uint32_t under = to[x];
    if constexpr (!kAdditive) {
      if (red == 255 && green == 255 && blue == 255) {
        // Red and blue at once, in the halves of one word, and green apart.
        const std::uint32_t weight = share + (share >> 7);
        const std::uint32_t redBlue = under & 0xff00ff;
        const std::uint32_t greenOnly = under & 0xff00;
        to[x] = (under & 0xff000000) |
                ((redBlue + ((((pixel & 0xff00ff) - redBlue) * weight) >> 8)) & 0xff00ff) |
                ((greenOnly + ((((pixel & 0xff00) - greenOnly) * weight) >> 8)) & 0xff00);
        continue;
      }
    }
    const auto channel = [&](int shift, std::uint32_t tint) {
      const std::uint32_t mine = byShare(byShare((pixel >> shift) & 0xff, tint), share);
      const std::uint32_t theirs = (under >> shift) & 0xff;
      const std::uint32_t result = kAdditive ? theirs + mine : mine + byShare(theirs, 255 - share);
      return std::min<std::uint32_t>(255, result) << shift;
    };
    to[x] = (under & 0xff000000) | channel(16, red) | channel(8, green) | channel(0, blue);
  }
}

struct Renderer::State {
  Surface memory;
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> owned{nullptr,
                                                                      &SDL_DestroyRenderer};
  SDL_Renderer* target = nullptr;
  bool software = true;
  Glyphs glyphs;
  Canvas canvas{glyphs};
  /// The glyph sheet and the loose images.
  std::map<std::pair<int, const Image*>, Texture> textures;
  /// The atlas pages, by number.
  std::vector<Texture> pages;
  std::size_t pageBytes = 0;
  std::optional<PageForm> form;
  /// Set when every page is read ahead, in the background.
  std::optional<PageLoader> loader;
  /// Software only: SDL scales a faded or blended copy into a surface of its own each time it is
  /// drawn, so the pictures drawn scaled are kept at the sizes they are drawn at.
  std::map<ScaledKey, Texture> scaled;
  std::size_t scaledBytes = 0;
  std::uint64_t serials = 0;
  std::vector<int> indices;
  int frame = 0;

  void fitMemory() {
    const glm::ivec2 size = screen::size();
    if (memory && memory->w == size.x && memory->h == size.y) {
      return;
    }
    scaled.clear();
    scaledBytes = 0;
    textures.clear();
    dropPages();
    form.reset();
    owned.reset();
    memory.reset(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGB888));
    owned.reset(SDL_CreateSoftwareRenderer(memory.get()));
    target = owned.get();
  }

  /// The software renderer keeps a streamed texture in memory as it keeps any other, and lets it
  /// be read, to be scaled and blended here.
  [[nodiscard]] SDL_TextureAccess access() const {
    return software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
  }

  void upload(Texture& texture, const Surface& pixels) {
    if (!pixels) {
      return;
    }
    texture.size = {pixels->w, pixels->h};
    texture.serial = ++serials;
    // The software renderer is fastest with the window's own order of channels.
    texture.handle.reset(
        SDL_CreateTexture(target, SDL_PIXELFORMAT_ARGB8888, access(), pixels->w, pixels->h));
    SDL_SetTextureScaleMode(texture.handle.get(), SDL_ScaleModeLinear);
    uploadRows(texture, *pixels, 0, pixels->h);
  }

  static void uploadRows(const Texture& texture, const SDL_Surface& from, int first, int end) {
    constexpr int kRowsAtOnce = 64;
    std::vector<std::uint32_t> converted(static_cast<std::size_t>(from.w) * kRowsAtOnce);
    for (int y = first; y < end; y += kRowsAtOnce) {
      const SDL_Rect rows{0, y, from.w, std::min(kRowsAtOnce, end - y)};
      SDL_ConvertPixels(rows.w, rows.h, from.format->format,
                        static_cast<const char*>(from.pixels) + std::ptrdiff_t{y} * from.pitch,
                        from.pitch, SDL_PIXELFORMAT_ARGB8888, converted.data(), from.w * 4);
      SDL_UpdateTexture(texture.handle.get(), &rows, converted.data(), from.w * 4);
    }
  }

  void dropPages() {
    pages.clear();
    pages.resize(art::pageCount());
    pageBytes = 0;
  }

  /// Chooses the size of the pages for this frame, and asks for all of them again when it changes.
  void fitPages() {
    const PageForm fitting = formFor(software, screen::density());
    if (form == fitting) {
      return;
    }
    form = fitting;
    dropPages();
    if (loader) {
      std::vector<int> all(pages.size());
      std::iota(all.begin(), all.end(), 0);
      loader->want(std::move(all), fitting);
    }
  }

  /// Makes textures of the pages that have been read in the background, for a few milliseconds.
  void adoptReadPages() {
    const auto start = std::chrono::steady_clock::now();
    while (loader && std::chrono::steady_clock::now() - start < kAdoptingTime) {
      auto read = loader->takeReady();
      if (!read) {
        return;
      }
      adopt(std::move(*read), false);
    }
  }

  /// Lets go of the pages drawn least lately, not those of this frame, until `bytes` fit.
  bool makeRoom(std::size_t bytes) {
    while (pageBytes + bytes > kPageBudget) {
      Texture* oldest = nullptr;
      for (Texture& page : pages) {
        if (page.handle && page.lastUsed < frame &&
            (oldest == nullptr || page.lastUsed < oldest->lastUsed)) {
          oldest = &page;
        }
      }
      if (oldest == nullptr) {
        return false;
      }
      pageBytes -= std::exchange(oldest->bytes, 0);
      oldest->handle.reset();
    }
    return true;
  }

  /// A page that is read ahead takes only the room that is free; one that is drawn now, any.
  void adopt(PagePixels read, bool needed) {
    if (read.form != form || std::cmp_greater_equal(read.page, pages.size())) {
      return;
    }
    Texture& texture = pages[read.page];
    if (texture.handle || texture.missing) {
      return;
    }
    if (!read.error.empty()) {
      logging::failure("{}", read.error);
      texture.missing = true;
      return;
    }
    const std::size_t bytes = read.pixels.size() * sizeof(std::uint32_t);
    if (needed) {
      // Drawn it must be, even over the budget when this frame's pages fill it.
      makeRoom(bytes);
    } else if (pageBytes + bytes > kPageBudget) {
      return;
    }
    texture.size = {read.width, read.height};
    texture.serial = ++serials;
    texture.handle.reset(
        SDL_CreateTexture(target, SDL_PIXELFORMAT_ARGB8888, access(), read.width, read.height));
    if (!texture.handle) {
      logging::failure("cannot make a texture of page {}: {}", art::pageFile(read.page),
                       SDL_GetError());
      texture.missing = true;
      return;
    }
    SDL_SetTextureScaleMode(texture.handle.get(), SDL_ScaleModeLinear);
    SDL_UpdateTexture(texture.handle.get(), nullptr, read.pixels.data(), read.width * 4);
    texture.bytes = bytes;
    pageBytes += bytes;
  }

  Texture& pageTexture(int page) {
    Texture& texture = pages.at(page);
    if (!texture.handle && !texture.missing) {
      adopt(loader ? loader->takeNow(page, *form) : PageLoader::read(page, *form), true);
    }
    texture.lastUsed = frame;
    return texture;
  }

  Texture& textureFor(const TextureKey& key) {
    if (key.page >= 0) {
      return pageTexture(key.page);
    }
    const auto [entry, isNew] = textures.try_emplace({key.page, key.image.get()});
    Texture& texture = entry->second;
    texture.lastUsed = frame;
    if (key.page == TextureKey::kGlyphs) {
      const auto rows = glyphs.takeChangedRows();
      if (texture.size.x != glyphs.sheet().width) {
        upload(texture, surfaceOf(glyphs.sheet()));
      } else if (rows) {
        uploadRows(texture, *surfaceOf(glyphs.sheet()), rows->first, rows->second);
      }
    } else if (isNew && key.image) {
      texture.image = key.image;
      upload(texture, surfaceOf(*key.image));
    }
    return texture;
  }

  /// The part `from` of `source` at `size`, made once and kept while it is drawn. Null when it
  /// cannot be kept: the glyph sheet changes, and a copy much larger than the screen is not worth
  /// its memory.
  const Texture* scaledCopy(const Texture& source, const SDL_Rect& from, glm::ivec2 size,
                            bool keepable) {
    const glm::ivec2 screenSize = screen::size();
    if (!keepable || (from.w == size.x && from.h == size.y) || size.x < 1 || size.y < 1 ||
        std::int64_t{size.x} * size.y > std::int64_t{2} * screenSize.x * screenSize.y) {
      return nullptr;
    }
    const ScaledKey key{source.serial, from.x, from.y, from.w, from.h, size};
    SDL_Texture* handle = source.handle.get();
    SDL_BlendMode blendMode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(handle, &blendMode);
    const auto found = scaled.find(key);
    if (found != scaled.end()) {
      found->second.lastUsed = frame;
      SDL_SetTextureBlendMode(found->second.handle.get(), blendMode);
      return &found->second;
    }
    const std::size_t bytes = std::size_t{4} * size.x * size.y;
    makeRoomForScaled(bytes);
    Texture copy;
    copy.handle.reset(SDL_CreateTexture(target, SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_STREAMING, size.x, size.y));
    if (!copy.handle) {
      return nullptr;
    }
    {
      const Locked pixels(source);
      const Locked scaledPixels(copy.handle.get(), size);
      // The same filter as SDL's scaled copy on the screen, transparency and all.
      if (!pixels.surface || !scaledPixels.surface ||
          SDL_SoftStretchLinear(pixels.surface.get(), &from, scaledPixels.surface.get(), nullptr) !=
              0) {
        return nullptr;
      }
    }
    SDL_SetTextureBlendMode(copy.handle.get(), blendMode);
    copy.size = size;
    copy.lastUsed = frame;
    copy.bytes = bytes;
    scaledBytes += bytes;
    return &scaled.insert_or_assign(key, std::move(copy)).first->second;
  }

  /// Blends an unscaled copy that is faded or tinted straight into the memory drawn into: SDL
  /// does it one channel at a time through a general path, several times slower. False where SDL
  /// must draw it.
  bool blendIntoMemory(const Texture& texture, SDL_Texture* handle, SDL_Rect from, SDL_Rect to,
                       std::array<std::uint8_t, 4> color) {
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(handle, &mode);
    const bool faded = std::ranges::any_of(color, [](std::uint8_t part) { return part != 255; });
    if (!memory || !faded || from.w != to.w || from.h != to.h ||
        (mode != SDL_BLENDMODE_BLEND && mode != SDL_BLENDMODE_ADD)) {
      return false;
    }
    SDL_Rect shown{0, 0, memory->w, memory->h};
    if (SDL_RenderIsClipEnabled(target) == SDL_TRUE) {
      SDL_Rect clip;
      SDL_RenderGetClipRect(target, &clip);
      SDL_IntersectRect(&clip, &shown, &shown);
    }
    SDL_Rect inside;
    if (SDL_IntersectRect(&to, &shown, &inside) == SDL_FALSE) {
      return true;
    }
    const glm::ivec2 size = handle == texture.handle.get() ? texture.size : glm::ivec2(to.w, to.h);
    const Locked pixels(handle, size);
    if (!pixels.surface) {
      return false;
    }
    // What SDL has been asked to draw before this lies under it.
    SDL_RenderFlush(target);
    const SDL_Surface& source = *pixels.surface;
    for (int row = 0; row < inside.h; ++row) {
      const auto* fromRow = reinterpret_cast<const std::uint32_t*>(
          static_cast<const char*>(source.pixels) +
          std::ptrdiff_t{from.y + inside.y - to.y + row} * source.pitch);
      auto* toRow = reinterpret_cast<std::uint32_t*>(
          static_cast<char*>(memory->pixels) + std::ptrdiff_t{inside.y + row} * memory->pitch);
      const auto* first = fromRow + from.x + inside.x - to.x;
      if (mode == SDL_BLENDMODE_ADD) {
        blendRow<true>(first, toRow + inside.x, inside.w, color);
      } else {
        blendRow<false>(first, toRow + inside.x, inside.w, color);
      }
    }
    return true;
  }

  void makeRoomForScaled(std::size_t bytes) {
    while (!scaled.empty() && scaledBytes + bytes > kScaledBudget) {
      const auto oldest = std::ranges::min_element(
          scaled, {}, [](const auto& entry) { return entry.second.lastUsed; });
      scaledBytes -= oldest->second.bytes;
      scaled.erase(oldest);
    }
  }

  void dropUnusedScaled() {
    std::erase_if(scaled, [&](const auto& entry) {
      const bool unused = frame - entry.second.lastUsed > kScaledFramesKept;
      if (unused) {
        scaledBytes -= entry.second.bytes;
      }
      return unused;
    });
  }

  void drawGeometry(SDL_Texture* texture, std::span<const Vertex> vertices) {
    const int count = static_cast<int>(vertices.size());
    for (int first = static_cast<int>(indices.size()) / 6 * 4; first < count; first += 4) {
      indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    SDL_RenderGeometryRaw(target, texture, &vertices[0].position.x, sizeof(Vertex),
                          reinterpret_cast<const SDL_Color*>(&vertices[0].color), sizeof(Vertex),
                          &vertices[0].uv.x, sizeof(Vertex), count, indices.data(), count / 4 * 6,
                          sizeof(int));
  }

  // SDL's software renderer takes two triangles that make an upright rectangle for a plain copy,
  // which loses a quarter turn. Given one at a time, they keep it.
  void drawTurned(SDL_Texture* texture, std::span<const Vertex> vertices) {
    for (std::size_t first = 0; first < vertices.size(); first += 4) {
      const Quad quad(&vertices[first], 4);
      const bool quarterTurn = std::abs(quad[0].position.x - quad[1].position.x) < 1;
      if (quarterTurn) {
        drawGeometry(texture, std::array{quad[0], quad[1], quad[2], quad[2]});
        drawGeometry(texture, std::array{quad[0], quad[2], quad[3], quad[3]});
      } else {
        drawGeometry(texture, quad);
      }
    }
  }

  // In software a rectangle is copied several times faster than two triangles, and is filtered.
  void drawInSoftware(const Texture& texture, Quad quad, bool keepable) {
    SDL_Texture* handle = texture.handle.get();
    const auto [red, green, blue, alpha] = quad[0].color;
    const auto copy = [&](const auto& draw) {
      SDL_SetTextureColorMod(handle, red, green, blue);
      SDL_SetTextureAlphaMod(handle, alpha);
      draw();
      SDL_SetTextureColorMod(handle, 255, 255, 255);
      SDL_SetTextureAlphaMod(handle, 255);
    };
    if (!isPlainRectangle(quad)) {
      // SDL turns a picture several times faster than it fills two triangles with it.
      if (const auto turned = handle != nullptr ? asTurnedCopy(quad, texture.size) : std::nullopt) {
        const Texture* sized =
            scaledCopy(texture, turned->from, {turned->to.w, turned->to.h}, keepable);
        const SDL_Rect whole{0, 0, turned->to.w, turned->to.h};
        if (sized != nullptr) {
          handle = sized->handle.get();
        }
        copy([&] {
          SDL_RenderCopyEx(target, handle, sized != nullptr ? &whole : &turned->from, &turned->to,
                           turned->degrees, nullptr, turned->flip);
        });
        return;
      }
      std::vector<Vertex> pieces = inSmallPieces(quad);
      // SDL cuts off a mirrored rectangle's place and its size separately, which leaves seams.
      if (quad[0].position.y == quad[1].position.y && quad[0].position.x == quad[3].position.x) {
        for (Vertex& vertex : pieces) {
          vertex.position = glm::round(vertex.position);
        }
      }
      drawTurned(handle, pieces);
      return;
    }
    if (handle == nullptr) {
      // SDL fills a rectangle several times faster than two triangles, which it blends through a
      // surface of their own.
      const SDL_Rect to = wholePixels(quad[3].position, quad[1].position);
      SDL_SetRenderDrawColor(target, red, green, blue, alpha);
      SDL_RenderFillRect(target, &to);
      return;
    }
    SDL_Rect from = wholePixels(quad[3].uv * Vec2(texture.size), quad[1].uv * Vec2(texture.size));
    from.w = std::max(from.w, 1);
    from.h = std::max(from.h, 1);
    SDL_Rect to = wholePixels(quad[3].position, quad[1].position);
    if (const Texture* sized = scaledCopy(texture, from, {to.w, to.h}, keepable)) {
      handle = sized->handle.get();
      from = {0, 0, to.w, to.h};
    }
    const glm::ivec2 size = screen::size();
    if (cutTo({0, 0, size.x, size.y}, from, to)) {
      if (!blendIntoMemory(texture, handle, from, to, quad[0].color)) {
        copy([&] { SDL_RenderCopy(target, handle, &from, &to); });
      }
    }
  }

  void draw(const Batch& batch) {
    const Texture& texture = textureFor(batch.texture);
    const SDL_BlendMode blend = batch.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    SDL_SetRenderDrawBlendMode(target, blend);
    if (texture.handle) {
      SDL_SetTextureBlendMode(texture.handle.get(), blend);
    }
    const float height = screen::size().y;
    const SDL_Rect clip = wholePixels({batch.clip.min.x, height - batch.clip.max.y},
                                      {batch.clip.max.x, height - batch.clip.min.y});
    SDL_RenderSetClipRect(target, &clip);
    if (!software) {
      drawGeometry(texture.handle.get(), batch.vertices);
      return;
    }
    for (std::size_t first = 0; first < batch.vertices.size(); first += 4) {
      const Quad quad(&batch.vertices[first], 4);
      if (!texture.handle && !batch.additive) {
        // An opaque shape is written straight, which is far faster than blending it.
        const bool opaque =
            std::ranges::all_of(quad, [](const Vertex& corner) { return corner.color[3] == 255; });
        SDL_SetRenderDrawBlendMode(target, opaque ? SDL_BLENDMODE_NONE : blend);
      }
      drawInSoftware(texture, quad, batch.texture.page != TextureKey::kGlyphs);
    }
  }
};

Renderer::Renderer() : state_(std::make_unique<State>()) {
  state_->fitMemory();
}

namespace {

/// A graphics card drawn by the processor makes its program for each way of drawing the first time
/// that it is used, which takes several milliseconds each: so the first frame of a screen that
/// shows plain shapes or added light would be late. Each way is used here once, on a clear pixel
/// that the first frame's clearing covers.
void prepareWaysOfDrawing(SDL_Renderer* target) {
  const std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> dot(
      SDL_CreateTexture(target, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1),
      &SDL_DestroyTexture);
  if (!dot) {
    return;
  }
  SDL_SetTextureScaleMode(dot.get(), SDL_ScaleModeLinear);
  const std::uint32_t clear = 0;
  SDL_UpdateTexture(dot.get(), nullptr, &clear, sizeof clear);
  const SDL_Color none{255, 255, 255, 0};
  const std::array<SDL_Vertex, 4> corners{
      SDL_Vertex{{0, 0}, none, {0, 0}}, SDL_Vertex{{1, 0}, none, {1, 0}},
      SDL_Vertex{{1, 1}, none, {1, 1}}, SDL_Vertex{{0, 1}, none, {0, 1}}};
  const std::array<int, 6> triangles{0, 1, 2, 0, 2, 3};
  const SDL_Rect pixel{0, 0, 1, 1};
  SDL_RenderSetClipRect(target, &pixel);
  for (const SDL_BlendMode mode : {SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD, SDL_BLENDMODE_NONE}) {
    SDL_SetRenderDrawBlendMode(target, mode);
    SDL_SetTextureBlendMode(dot.get(), mode);
    for (SDL_Texture* texture : {dot.get(), static_cast<SDL_Texture*>(nullptr)}) {
      SDL_RenderGeometry(target, texture, corners.data(), corners.size(), triangles.data(),
                         triangles.size());
    }
  }
  SDL_RenderFlush(target);
  SDL_RenderSetClipRect(target, nullptr);
}

}  // namespace

Renderer::Renderer(SDL_Renderer* target) : state_(std::make_unique<State>()) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(target, &info);
  state_->target = target;
  state_->software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  if (!state_->software) {
    prepareWaysOfDrawing(target);
  }
}

Renderer::~Renderer() = default;

void Renderer::readAhead() {
  if (!state_->loader) {
    state_->loader.emplace();
    state_->form.reset();
  }
}

int Renderer::prepare() {
  state_->canvas.drawScene();
  if (state_->glyphs.makeRoom()) {
    state_->canvas.drawScene();
  }
  return static_cast<int>(state_->canvas.batches().size());
}

void Renderer::submit() {
  State& state = *state_;
  if (state.memory) {
    state.fitMemory();
  }
  ++state.frame;
  state.fitPages();
  state.adoptReadPages();
  SDL_RenderSetClipRect(state.target, nullptr);
  SDL_SetRenderDrawColor(state.target, 0, 0, 0, 255);
  SDL_RenderClear(state.target);
  for (const Batch& batch : state.canvas.batches()) {
    state.draw(batch);
  }
  SDL_RenderFlush(state.target);
  state.dropUnusedScaled();
  std::erase_if(state.textures, [&](const auto& entry) {
    return state.frame - entry.second.lastUsed > kFramesKept;
  });
}

Image Renderer::capture() {
  prepare();
  submit();
  const glm::ivec2 size = screen::size();
  Image image{size.x, size.y, std::vector<std::uint8_t>(std::size_t{4} * size.x * size.y)};
  SDL_RenderReadPixels(state_->target, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                       size.x * 4);
  return image;
}

bool savePng(const Image& image, const std::filesystem::path& file) {
  return IMG_SavePNG(surfaceOf(image).get(), file.c_str()) == 0;
}

}  // namespace quillby
