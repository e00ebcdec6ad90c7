#pragma once

#include <cstdint>
#include <vector>

#include "bake/files.h"

namespace bake {

/// A colour with straight alpha.
struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  bool operator==(const Pixel&) const = default;
};

/// An area in pixels, y down.
struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

/// A picture in memory, top row first.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  Image() = default;
  Image(int columns, int rows)
      : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows) {}

  Pixel& at(int x, int y) { return pixels[(y * width) + x]; }
  const Pixel& at(int x, int y) const { return pixels[(y * width) + x]; }
};

Image readPng(const Path& path);
void writePng(const Path& path, const Image& image);

/// Copies an area. Where it reaches outside the image, the edge pixels repeat.
Image crop(const Image& image, Rect area);

/// Replaces the pixels of `target` with `source`, whose top left corner goes to (x, y).
void paste(Image& target, const Image& source, int x, int y);

/// Like `paste`, but lets an opaque target show through.
void blend(Image& target, const Image& source, int x, int y);

/// The area around all that is visible, with a thin clear margin, on even pixels.
Rect visibleArea(const Image& image);

/// Gives clear pixels the colour of visible ones nearby, so that filtering leaves no dark fringe.
void bleedColours(Image& image);

/// Halves an image of even size, weighting colours by their alpha.
Image halve(const Image& image);

}  // namespace bake
