/*
 * Pixel operations on RGBA images in memory, plus reading and writing PNG. Trimming finds even
 * bounds around what is visible, bleeding gives nearby clear pixels a colour, and halving averages
 * blocks of four. Blending, bleeding and halving share one weighted mean in integers. Colours are
 * not premultiplied by alpha, which is why clear pixels need a sensible colour and why halving
 * weights by alpha.
 */
#include "bake/image.h"

#include <fmt/format.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <utility>

namespace bake {
namespace {

constexpr int kChannels = 4;
constexpr int kOpaque = 255;
constexpr int kTrimMargin = 2;
constexpr int kBleedDistance = 4;

/// A weighted mean of colours.
struct ColourMix {
  int r = 0;
  int g = 0;
  int b = 0;
  int total = 0;

  void add(Pixel pixel, int weight) {
    r += pixel.r * weight;
    g += pixel.g * weight;
    b += pixel.b * weight;
    total += weight;
  }

  Pixel withAlpha(int alpha) const {
    const auto mean = [this](int sum) {
      // Adding half the total rounds to nearest. The total must not be 0, so callers check it or
      // use weights that cannot sum to 0.
      return static_cast<std::uint8_t>((sum + (total / 2)) / total);
    };
    return {mean(r), mean(g), mean(b), static_cast<std::uint8_t>(alpha)};
  }
};

ColourMix mixNeighbours(const Image& image, const std::vector<char>& coloured, int x, int y) {
  ColourMix mix;
  for (int row = std::max(y - 1, 0); row < std::min(y + 2, image.height); ++row) {
    for (int column = std::max(x - 1, 0); column < std::min(x + 2, image.width); ++column) {
      if (coloured[(row * image.width) + column] != 0) {
        mix.add(image.at(column, row), 1);
      }
    }
  }
  return mix;
}

/// Widens the span from `first` to `last` by the margin, to even bounds within `limit`.
std::pair<int, int> evenSpan(int first, int last, int limit) {
  const int start = std::max(first - kTrimMargin, 0) / 2 * 2;
  const int end = std::min((last + kTrimMargin + 2) / 2 * 2, limit);
  return {start, end - start};
}

}  // namespace

Image readPng(const Path& path) {
  int width = 0;
  int height = 0;
  // The decoder owns this buffer, so it is returned to its own free function, even if making the
  // image throws.
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> bytes(
      stbi_load(path.c_str(), &width, &height, nullptr, kChannels), &stbi_image_free);
  if (!bytes) {
    throw std::runtime_error(fmt::format("cannot read {}", path.string()));
  }
  Image image(width, height);
  std::memcpy(image.pixels.data(), bytes.get(), image.pixels.size() * sizeof(Pixel));
  return image;
}

void writePng(const Path& path, const Image& image) {
  const Pixel* pixels = image.pixels.data();
  if (stbi_write_png(path.c_str(), image.width, image.height, kChannels, pixels, 0) == 0) {
    throw std::runtime_error(fmt::format("cannot write {}", path.string()));
  }
}

// Coordinates outside the image are clamped to its nearest edge pixel, which is how padding gets
// its content. The image needs at least one pixel.
Image crop(const Image& image, Rect area) {
  Image result(area.width, area.height);
  for (int y = 0; y < area.height; ++y) {
    const int row = std::clamp(area.y + y, 0, image.height - 1);
    for (int x = 0; x < area.width; ++x) {
      result.at(x, y) = image.at(std::clamp(area.x + x, 0, image.width - 1), row);
    }
  }
  return result;
}

// Replaces pixels, alpha included, without clipping: the source must fit inside the target at this
// place.
void paste(Image& target, const Image& source, int x, int y) {
  for (int row = 0; row < source.height; ++row) {
    std::copy_n(&source.at(0, row), source.width, &target.at(x, y + row));
  }
}

void blend(Image& target, const Image& source, int x, int y) {
  for (int row = 0; row < source.height; ++row) {
    for (int column = 0; column < source.width; ++column) {
      const Pixel above = source.at(column, row);
      Pixel& below = target.at(x + column, y + row);
      // The target is taken as opaque and stays so. The weights sum to 255: white with alpha 51
      // over black gives 51.
      ColourMix mix;
      mix.add(above, above.a);
      mix.add(below, kOpaque - above.a);
      below = mix.withAlpha(kOpaque);
    }
  }
}

Rect visibleArea(const Image& image) {
  int left = image.width;
  int top = image.height;
  int right = -1;
  int bottom = -1;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.at(x, y).a != 0) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = y;
      }
    }
  }
  if (right < 0) {
    // A blank image still gets an area, big enough to leave one pixel at half size.
    return {0, 0, 2, 2};
  }
  const auto [x, width] = evenSpan(left, right, image.width);
  const auto [y, height] = evenSpan(top, bottom, image.height);
  return {x, y, width, height};
}

void bleedColours(Image& image) {
  std::vector<char> coloured(image.pixels.size());
  std::ranges::transform(image.pixels, coloured.begin(), [](Pixel pixel) { return pixel.a != 0; });
  for (int pass = 0; pass < kBleedDistance; ++pass) {
    // New colours are marked in a copy, so one pass spreads them by one pixel whatever the scan
    // order. Four passes reach four pixels.
    std::vector<char> reached = coloured;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        const int index = (y * image.width) + x;
        if (coloured[index] != 0) {
          continue;
        }
        const ColourMix mix = mixNeighbours(image, coloured, x, y);
        if (mix.total > 0) {
          // Alpha stays 0, so nothing looks different until filtering mixes the pixel with a
          // visible one.
          image.at(x, y) = mix.withAlpha(0);
          reached[index] = 1;
        }
      }
    }
    coloured = std::move(reached);
  }
}

Image halve(const Image& image) {
  // An odd last row or column is dropped.
  Image result(image.width / 2, image.height / 2);
  for (int y = 0; y < result.height; ++y) {
    for (int x = 0; x < result.width; ++x) {
      ColourMix weighted;
      ColourMix plain;
      for (int corner = 0; corner < 4; ++corner) {
        const Pixel pixel = image.at((2 * x) + (corner % 2), (2 * y) + (corner / 2));
        weighted.add(pixel, pixel.a);
        plain.add(pixel, 1);
      }
      const int alpha = (weighted.total + 2) / 4;
      // If all four pixels are clear the weighted total is 0, so the plain mean is used, and it
      // keeps the colours that bleeding put there.
      result.at(x, y) = (weighted.total > 0 ? weighted : plain).withAlpha(alpha);
    }
  }
  return result;
}

}  // namespace bake
