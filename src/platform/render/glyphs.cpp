#include "platform/render/glyphs.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/log.h"
#include "platform/device/screen.h"
#include "platform/render/surface.h"
#include "platform/storage/resources.h"

namespace quillby {
namespace {

constexpr int kMeasuringSize = 256;
constexpr int kSmallSheet = 1024;
constexpr int kLargeSheet = 2048;
constexpr int kGap = 1;
constexpr float kOutlineSteps = 2;

}  // namespace

struct Glyphs::Font {
  Font() {
    const auto file = resources::folder() / "font.otf";
    face = TTF_Init() == 0 ? TTF_OpenFont(file.c_str(), kMeasuringSize) : nullptr;
    if (face == nullptr) {
      throw Failure(fmt::format("cannot read {}: {}", file.string(), SDL_GetError()));
    }
    TTF_SetFontHinting(face, TTF_HINTING_NONE);
  }
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  ~Font() {
    TTF_CloseFont(face);
    TTF_Quit();
  }

  TTF_Font* at(int pixelSize) {
    if (std::exchange(size, pixelSize) != pixelSize) {
      TTF_SetFontSize(face, pixelSize);
    }
    return face;
  }

  TTF_Font* face = nullptr;
  int size = kMeasuringSize;
};

/// How much of each pixel a letter covers, rows from the top.
struct Glyphs::Mask {
  glm::ivec2 size{0};
  /// From the pen to the top left corner, y up.
  glm::ivec2 corner{0};
  std::vector<std::uint8_t> cover;

  [[nodiscard]] int at(int x, int y) const {
    return x >= 0 && y >= 0 && x < size.x && y < size.y ? cover[y * size.x + x] : 0;
  }

  /// The shape with a round brush run along its edge, in a clear border for the filter to read.
  [[nodiscard]] Mask grown(float radius) const {
    const int reach = static_cast<int>(std::ceil(radius));
    const int border = reach + 1;
    Mask result{size + 2 * border, corner + glm::ivec2{-border, border}, {}};
    result.cover.resize(static_cast<std::size_t>(result.size.x) * result.size.y);
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) {
        const bool inside =
            std::min({at(x - 1, y), at(x + 1, y), at(x, y - 1), at(x, y + 1)}) == 255;
        if (at(x, y) > 0) {
          result.stamp({x + border, y + border}, inside ? 0 : reach,
                       radius + static_cast<float>(at(x, y)) / 255);
        }
      }
    }
    return result;
  }

  void stamp(glm::ivec2 centre, int reach, float radius) {
    for (int dy = -reach; dy <= reach; ++dy) {
      for (int dx = -reach; dx <= reach; ++dx) {
        const float share = std::clamp(radius - glm::length(Vec2(dx, dy)), 0.f, 1.f);
        std::uint8_t& pixel = cover[(centre.y + dy) * size.x + centre.x + dx];
        pixel = std::max(pixel, static_cast<std::uint8_t>(share * 255));
      }
    }
  }
};

Glyphs::Glyphs() : font_(std::make_unique<Font>()) {
  clear(sheetSide());
}

Glyphs::~Glyphs() = default;

float Glyphs::advance(char32_t letter) {
  const auto [entry, isNew] = advances_.try_emplace(letter, 0.f);
  if (isNew) {
    int pixels = 0;
    TTF_GlyphMetrics32(font_->at(kMeasuringSize), letter, nullptr, nullptr, nullptr, nullptr,
                       &pixels);
    entry->second = static_cast<float>(pixels) / kMeasuringSize;
  }
  return entry->second;
}

const Glyphs::Glyph& Glyphs::get(char32_t letter, int pixelSize, float outline) {
  const int steps = static_cast<int>(std::lround(outline * kOutlineSteps));
  const auto [entry, isNew] = glyphs_.try_emplace({letter, pixelSize, steps});
  if (isNew) {
    entry->second =
        put(rasterise(letter, pixelSize).grown(static_cast<float>(steps) / kOutlineSteps));
  }
  return entry->second;
}

Glyphs::Mask Glyphs::rasterise(char32_t letter, int pixelSize) {
  TTF_Font* face = font_->at(pixelSize);
  const Surface drawn(TTF_RenderGlyph32_Shaded(face, letter, {255, 255, 255, 255}, {0, 0, 0, 255}));
  if (!drawn) {
    return {};
  }
  int left = 0;
  TTF_GlyphMetrics32(face, letter, &left, nullptr, nullptr, nullptr, nullptr);
  Mask mask{{drawn->w, 0}, {std::min(left, 0), TTF_FontAscent(face)}, {}};
  // The library draws a whole line's height; only the rows with ink are kept.
  const auto rowAt = [&](int y) {
    return static_cast<const std::uint8_t*>(drawn->pixels) + std::ptrdiff_t{y} * drawn->pitch;
  };
  const auto isBlank = [&](int y) {
    return std::count(rowAt(y), rowAt(y) + drawn->w, 0) == drawn->w;
  };
  int top = 0;
  int end = drawn->h;
  while (top < end && isBlank(top)) {
    ++top;
  }
  while (top < end && isBlank(end - 1)) {
    --end;
  }
  mask.size.y = end - top;
  mask.corner.y -= top;
  for (int y = top; y < end; ++y) {
    mask.cover.insert(mask.cover.end(), rowAt(y), rowAt(y) + drawn->w);
  }
  return mask;
}

Glyphs::Glyph Glyphs::put(const Mask& mask) {
  if (pen_.x + mask.size.x > sheet_.width) {
    pen_ = {0, pen_.y + std::exchange(rowHeight_, 0) + kGap};
  }
  if (pen_.y + mask.size.y > sheet_.height || mask.size.x > sheet_.width) {
    full_ = true;
    return {};
  }
  for (int y = 0; y < mask.size.y; ++y) {
    for (int x = 0; x < mask.size.x; ++x) {
      sheet_.pixels[((pen_.y + y) * sheet_.width + pen_.x + x) * 4 + 3] = mask.at(x, y);
    }
  }
  // The row below goes too: what the texture still holds there from before the sheet was
  // emptied would show at the letter's lower edge through the filter.
  const auto rows = changedRows_.value_or(std::pair{pen_.y, 0});
  changedRows_ = {rows.first,
                  std::max(rows.second, std::min(sheet_.height, pen_.y + mask.size.y + kGap))};

  const Vec2 side(sheet_.width, sheet_.height);
  const Glyph glyph{{Vec2(mask.corner.x, mask.corner.y - mask.size.y),
                     Vec2(mask.corner.x + mask.size.x, mask.corner.y)},
                    {Vec2(pen_) / side, Vec2(pen_ + mask.size) / side}};
  pen_.x += mask.size.x + kGap;
  rowHeight_ = std::max(rowHeight_, mask.size.y);
  return glyph;
}

std::optional<std::pair<int, int>> Glyphs::takeChangedRows() {
  return std::exchange(changedRows_, std::nullopt);
}

bool Glyphs::makeRoom() {
  if (!full_) {
    return false;
  }
  clear(sheetSide());
  return true;
}

int Glyphs::sheetSide() {
  return screen::density() > 1 ? kLargeSheet : kSmallSheet;
}

void Glyphs::clear(int side) {
  if (sheet_.width == side) {
    // Only the rows that letters were put in hold any. The texture keeps the rest as they are, and
    // takes each row again as letters are put in it, so that emptying a full sheet sends the
    // graphics card a few rows rather than the whole sheet in one frame.
    const int used = std::min(side, pen_.y + rowHeight_);
    for (std::size_t alpha = 3; alpha < std::size_t{4} * side * used; alpha += 4) {
      sheet_.pixels[alpha] = 0;
    }
    changedRows_.reset();
  } else {
    sheet_ = {side, side,
              std::vector<std::uint8_t>(static_cast<std::size_t>(side) * side * 4, 255)};
    for (std::size_t alpha = 3; alpha < sheet_.pixels.size(); alpha += 4) {
      sheet_.pixels[alpha] = 0;
    }
    changedRows_ = {0, side};
  }
  glyphs_.clear();
  pen_ = {0, 0};
  rowHeight_ = 0;
  full_ = false;
}

}  // namespace quillby
