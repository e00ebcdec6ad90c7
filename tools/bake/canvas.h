#pragma once

#include <string>
#include <vector>

#include "bake/image.h"
#include "bake/sheet.h"

namespace bake {

/// A sprite and its pixels.
struct Picture {
  Sprite sprite;
  Image image;
};

/// A few sprites of one sheet side by side, drawn by one run of the rasteriser. Canvases are kept
/// small, because every filter and translucent group costs it a layer the size of the whole canvas.
struct Canvas {
  struct Cell {
    Sprite sprite;
    Rect area;
  };

  Path source;
  std::vector<Cell> cells;
  std::string svg;  ///< Complete in itself, so that its hash can name the result.
};

/// Spreads sprites of `sheet` over as many canvases as they need, keeping their order.
std::vector<Canvas> layOut(const Sheet& sheet, const std::vector<Sprite>& sprites);

/// The pictures of all the cells, in order. Only canvases that the cache lacks are drawn.
std::vector<Picture> draw(const std::vector<Canvas>& canvases, const Path& cacheFolder);

}  // namespace bake
