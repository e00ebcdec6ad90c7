#include "platform/render/renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <numeric>
#include <optional>
#include <span>
#include <tuple>

#include "platform/core/log.h"
#include "platform/device/screen.h"
#include "platform/render/canvas.h"
#include "platform/render/crew.h"
#include "platform/render/glyphs.h"
#include "platform/render/page_loader.h"
#include "platform/render/painter.h"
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
/// The pictures kept scaled to the size at which they are drawn, in bytes of pixels.
constexpr std::size_t kScaledBudget = std::size_t{64} << 20;
/// A scaled copy not drawn for this many frames is let go, as one drawn at a passing size is.
constexpr int kScaledFramesKept = 4;
/// The threads that draw a frame in software, where the processor has that many, each a band of
/// rows at a time.
constexpr int kMostPainters = 4;
constexpr int kBandsPerPainter = 4;

struct Texture {
  /// On a graphics card.
  std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> handle{nullptr, &SDL_DestroyTexture};
  /// In software, the pixels themselves, rows from the top.
  std::vector<std::uint32_t> pixels;
  /// Held so that its address is not given to another image.
  std::shared_ptr<const Image> image;
  glm::ivec2 size{0};
  int lastUsed = 0;
  std::size_t bytes = 0;
  /// Its page could not be read, which has been said.
  bool missing = false;
  /// Tells the scaled copies of this texture from those of one made later at the same address.
  std::uint64_t serial = 0;

  [[nodiscard]] bool made() const { return handle != nullptr || !pixels.empty(); }
  void drop() {
    handle.reset();
    pixels = {};
  }
  [[nodiscard]] ConstPixelRows rows() const { return {pixels.data(), size.x, size}; }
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

}  // namespace

struct Renderer::State {
  /// The window's renderer, if there is a window.
  SDL_Renderer* target = nullptr;
  /// Draws each frame into `screen` with the painter, and shows that on the window, if any.
  bool software = true;
  std::vector<std::uint32_t> screen;
  glm::ivec2 screenSize{0};
  /// Software only: the window's copy of the frame.
  std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> shown{nullptr, &SDL_DestroyTexture};
  glm::ivec2 shownSize{0};
  /// The window's copy could not be made or shown, which has been said.
  bool showFailing = false;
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
  /// Software only: a picture drawn scaled, upright, is kept at the size that it is drawn at while
  /// it is drawn at that size, which copies several times faster than it is filtered.
  std::map<ScaledKey, Texture> scaled;
  std::size_t scaledBytes = 0;
  /// Software only: the threads that draw a frame together.
  std::optional<Crew> crew;
  /// The texture and the clip of each batch of the frame, and the kept copy, if any, of each of its
  /// quads.
  std::vector<std::pair<const Texture*, PixelBox>> batchTextures;
  std::vector<const Texture*> keptCopies;
  std::uint64_t serials = 0;
  std::vector<int> indices;
  int frame = 0;

  /// Makes `texture` of `pixels`, `size.x` to a row. False when the graphics card cannot.
  bool make(Texture& texture, glm::ivec2 size, std::vector<std::uint32_t> pixels) {
    texture.size = size;
    texture.serial = ++serials;
    if (software) {
      texture.pixels = std::move(pixels);
      return true;
    }
    texture.handle.reset(SDL_CreateTexture(target, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, size.x, size.y));
    if (!texture.handle) {
      return false;
    }
    SDL_SetTextureScaleMode(texture.handle.get(), SDL_ScaleModeLinear);
    if (SDL_UpdateTexture(texture.handle.get(), nullptr, pixels.data(), size.x * 4) != 0) {
      texture.handle.reset();
      return false;
    }
    return true;
  }

  /// Makes `texture` of a loose image or the letters' sheet. One that cannot be made is said once,
  /// and is tried again whole at its next change (the letters' sheet at the next frame).
  void upload(Texture& texture, const Surface& from) {
    if (!from) {
      return;
    }
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(from->w) * from->h);
    SDL_ConvertPixels(from->w, from->h, from->format->format, from->pixels, from->pitch,
                      SDL_PIXELFORMAT_ARGB8888, pixels.data(), from->w * 4);
    if (make(texture, {from->w, from->h}, std::move(pixels))) {
      texture.missing = false;
      return;
    }
    if (!std::exchange(texture.missing, true)) {
      logging::failure("cannot make a texture of {} x {} pixels: {}", from->w, from->h,
                       SDL_GetError());
    }
    texture.size = glm::ivec2(0);
  }

  static void uploadRows(Texture& texture, const SDL_Surface& from, int first, int end) {
    const auto* rows = static_cast<const char*>(from.pixels) + std::ptrdiff_t{first} * from.pitch;
    if (!texture.pixels.empty()) {
      SDL_ConvertPixels(from.w, end - first, from.format->format, rows, from.pitch,
                        SDL_PIXELFORMAT_ARGB8888,
                        texture.pixels.data() + texture.rows().pitch * first, from.w * 4);
      return;
    }
    constexpr int kRowsAtOnce = 64;
    std::vector<std::uint32_t> converted(static_cast<std::size_t>(from.w) * kRowsAtOnce);
    for (int y = first; y < end; y += kRowsAtOnce) {
      const SDL_Rect rows{0, y, from.w, std::min(kRowsAtOnce, end - y)};
      SDL_ConvertPixels(rows.w, rows.h, from.format->format,
                        static_cast<const char*>(from.pixels) + std::ptrdiff_t{y} * from.pitch,
                        from.pitch, SDL_PIXELFORMAT_ARGB8888, converted.data(), from.w * 4);
      if (SDL_UpdateTexture(texture.handle.get(), &rows, converted.data(), from.w * 4) != 0) {
        // Sent whole at the next frame.
        texture.size = glm::ivec2(0);
        return;
      }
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
        if (page.made() && page.lastUsed < frame &&
            (oldest == nullptr || page.lastUsed < oldest->lastUsed)) {
          oldest = &page;
        }
      }
      if (oldest == nullptr) {
        return false;
      }
      pageBytes -= std::exchange(oldest->bytes, 0);
      oldest->drop();
    }
    return true;
  }

  /// A page that is read ahead takes only the room that is free; one that is drawn now, any.
  void adopt(PagePixels read, bool needed) {
    if (read.form != form || std::cmp_greater_equal(read.page, pages.size())) {
      return;
    }
    Texture& texture = pages[read.page];
    if (texture.made() || texture.missing) {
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
    if (!make(texture, {read.width, read.height}, std::move(read.pixels))) {
      logging::failure("cannot make a texture of page {}: {}", art::pageFile(read.page),
                       SDL_GetError());
      texture.missing = true;
      return;
    }
    texture.bytes = bytes;
    pageBytes += bytes;
  }

  Texture& pageTexture(int page) {
    Texture& texture = pages.at(page);
    if (!texture.made() && !texture.missing) {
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

  /// The part of `source` that `copy` shows, at the size that it is drawn at, made when it is drawn
  /// at that size a second time in two frames, and kept while it is drawn so. Null when it is not
  /// kept, or not yet; a copy much larger than the screen is not worth its memory.
  const Texture* scaledCopy(const Texture& source, const UprightCopy& copy) {
    const glm::ivec2 size = copy.to.size();
    if (copy.from.size() == size ||
        std::int64_t{size.x} * size.y > std::int64_t{2} * screenSize.x * screenSize.y) {
      return nullptr;
    }
    const auto [left, top, right, bottom] = copy.from;
    const ScaledKey key{source.serial, left, top, right - left, bottom - top, size};
    auto found = scaled.find(key);
    if (found == scaled.end()) {
      scaled[key].lastUsed = frame;
      return nullptr;
    }
    const bool drawnLately = found->second.lastUsed >= frame - 1;
    found->second.lastUsed = frame;
    if (found->second.made() || !drawnLately) {
      return found->second.made() ? &found->second : nullptr;
    }
    const std::size_t bytes = std::size_t{4} * size.x * size.y;
    if (!makeRoomForScaled(bytes)) {
      return nullptr;
    }
    Texture& kept = scaled[key];
    kept.pixels.resize(bytes / 4);
    kept.size = size;
    kept.lastUsed = frame;
    kept.bytes = bytes;
    scaledBytes += bytes;
    Painter::resample(source.rows(), copy.from, {kept.pixels.data(), size.x, size});
    return &kept;
  }

  /// Lets go of the copies drawn least lately, not those of this frame, until `bytes` fit.
  bool makeRoomForScaled(std::size_t bytes) {
    while (scaledBytes + bytes > kScaledBudget) {
      const auto oldest = std::ranges::min_element(
          scaled, {}, [](const auto& entry) { return entry.second.lastUsed; });
      if (oldest == scaled.end() || oldest->second.lastUsed == frame) {
        return false;
      }
      scaledBytes -= oldest->second.bytes;
      scaled.erase(oldest);
    }
    return true;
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

  /// The batch's clip in pixels from the top left.
  [[nodiscard]] PixelBox clipOf(const Batch& batch) const {
    const float height = screen::size().y;
    return PixelBox::around({batch.clip.min.x, height - batch.clip.max.y},
                            {batch.clip.max.x, height - batch.clip.min.y});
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

  /// On a graphics card, each batch is one call.
  void drawOnCard(const Batch& batch) {
    const Texture& texture = textureFor(batch.texture);
    const SDL_BlendMode blend = batch.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    SDL_SetRenderDrawBlendMode(target, blend);
    if (texture.handle) {
      SDL_SetTextureBlendMode(texture.handle.get(), blend);
    }
    const auto [left, top, right, bottom] = clipOf(batch);
    const SDL_Rect clip{left, top, right - left, bottom - top};
    SDL_RenderSetClipRect(target, &clip);
    drawGeometry(texture.handle.get(), batch.vertices);
  }

  /// Finds the textures of the frame's batches, and the kept copies of its quads, so that the crew
  /// only reads them.
  void prepareToPaint() {
    batchTextures.clear();
    keptCopies.clear();
    for (const Batch& batch : canvas.batches()) {
      const Texture& texture = textureFor(batch.texture);
      batchTextures.emplace_back(&texture, clipOf(batch));
      // The glyph sheet changes as words are added to it.
      const bool keepable = texture.made() && batch.texture.page != TextureKey::kGlyphs;
      for (std::size_t first = 0; first < batch.vertices.size(); first += 4) {
        const std::optional<UprightCopy> copy =
            keepable
                ? asUprightCopy(std::span<const Vertex, 4>(&batch.vertices[first], 4), texture.size)
                : std::nullopt;
        keptCopies.push_back(copy ? scaledCopy(texture, *copy) : nullptr);
      }
    }
  }

  void paint(Painter& painter) const {
    const Texture* const* kept = keptCopies.data();
    for (std::size_t index = 0; index < canvas.batches().size(); ++index) {
      const Batch& batch = canvas.batches()[index];
      const auto& [texture, clip] = batchTextures[index];
      painter.clipTo(clip);
      const ConstPixelRows rows = texture->rows();
      // A page that could not be read leaves its pictures' shapes in their colours, as on a card.
      const ConstPixelRows* source = texture->made() ? &rows : nullptr;
      for (std::size_t first = 0; first < batch.vertices.size(); first += 4, ++kept) {
        const std::span<const Vertex, 4> quad(&batch.vertices[first], 4);
        if (*kept != nullptr) {
          const glm::ivec2 size = (*kept)->size;
          const PixelBox to = PixelBox::around(quad[3].position, quad[1].position);
          painter.copy((*kept)->rows(), {0, 0, size.x, size.y}, to, quad[0].color, batch.additive);
        } else {
          painter.quad(quad, source, batch.additive);
        }
      }
    }
  }

  /// Sizes the frame to the screen, and the window's copy of it to the frame.
  void fitScreen() {
    const glm::ivec2 size = screen::size();
    if (size != screenSize) {
      screenSize = size;
      screen.assign(static_cast<std::size_t>(size.x) * size.y, 0);
    }
    // One that cannot be made is asked for again at every frame, and said once.
    if (target != nullptr && (shownSize != size || !shown)) {
      shownSize = size;
      shown.reset(SDL_CreateTexture(target, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                    size.x, size.y));
      if (!shown) {
        failedToShow("cannot make a texture of the screen");
        return;
      }
      SDL_SetTextureBlendMode(shown.get(), SDL_BLENDMODE_NONE);
    }
  }

  /// Says once in a row of frames why the frame was not shown.
  void failedToShow(std::string_view what) {
    if (!std::exchange(showFailing, true)) {
      logging::failure("{}: {}", what, SDL_GetError());
    }
  }

  void paintFrame() {
    fitScreen();
    prepareToPaint();
    if (!crew) {
      crew.emplace(
          std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMostPainters));
    }
    // The threads take the bands in turn as they finish, so that none waits long for another.
    const int bands = crew->size() == 1 ? 1 : crew->size() * kBandsPerPainter;
    std::atomic<int> next = 0;
    crew->run([&](int) {
      for (int band = next++; band < bands; band = next++) {
        Painter painter({screen.data(), screenSize.x, screenSize});
        painter.limitTo(
            {0, screenSize.y * band / bands, screenSize.x, screenSize.y * (band + 1) / bands});
        painter.clear(0);
        paint(painter);
      }
    });
    dropUnusedScaled();
    if (target != nullptr && shown) {
      if (SDL_UpdateTexture(shown.get(), nullptr, screen.data(), screenSize.x * 4) != 0 ||
          SDL_RenderCopy(target, shown.get(), nullptr, nullptr) != 0) {
        failedToShow("cannot show the frame");
        // Made again at the next frame.
        shown.reset();
      } else {
        showFailing = false;
      }
    }
  }
};

Renderer::Renderer() : state_(std::make_unique<State>()) {}

namespace {

/// A graphics card drawn by the processor makes its program for each way of drawing the first time
/// that it is used, which takes several milliseconds each: so the first frame of a screen that
/// shows plain shapes or added light would be late. Each way is used here once, on one pixel that
/// the first frame's clearing covers.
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
  for (const SDL_BlendMode mode : {SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD}) {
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
  ++state.frame;
  state.fitPages();
  state.adoptReadPages();
  if (state.software) {
    state.paintFrame();
  } else {
    SDL_RenderSetClipRect(state.target, nullptr);
    SDL_SetRenderDrawColor(state.target, 0, 0, 0, 255);
    SDL_RenderClear(state.target);
    for (const Batch& batch : state.canvas.batches()) {
      state.drawOnCard(batch);
    }
    SDL_RenderFlush(state.target);
  }
  std::erase_if(state.textures, [&](const auto& entry) {
    return state.frame - entry.second.lastUsed > kFramesKept;
  });
}

Image Renderer::capture() {
  prepare();
  submit();
  const glm::ivec2 size = screen::size();
  Image image{size.x, size.y, std::vector<std::uint8_t>(std::size_t{4} * size.x * size.y)};
  if (state_->software) {
    SDL_ConvertPixels(size.x, size.y, SDL_PIXELFORMAT_ARGB8888, state_->screen.data(), size.x * 4,
                      SDL_PIXELFORMAT_RGBA32, image.pixels.data(), size.x * 4);
  } else {
    SDL_RenderReadPixels(state_->target, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                         size.x * 4);
  }
  return image;
}

bool savePng(const Image& image, const std::filesystem::path& file) {
  return IMG_SavePNG(surfaceOf(image).get(), file.c_str()) == 0;
}

}  // namespace quillby
