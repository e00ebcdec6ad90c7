#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <pugixml.hpp>
#include <string>

namespace bake {

/// A position in design pixels from an anchor, y up.
struct Point {
  double x = 0;
  double y = 0;
};

/// What makes a sprite one part of a rig.
struct Part {
  std::string rig;
  std::string name;
  std::string parent;
  Point pivot;
  bool hidden = false;
};

/// One picture to bake: a whole symbol, or one of its parts.
struct Sprite {
  std::string name;
  pugi::xml_node drawing;  ///< The symbol, or the part's group.
  std::array<double, 4> viewBox{};
  Point topLeft;  ///< The frame's corner, seen from the anchor.
  double width = 0;
  double height = 0;
  double density = 2;
  std::array<double, 4> slice{};
  bool trimmed = true;
  std::optional<Part> part;

  int pixelWidth() const { return evenPixels(width); }
  int pixelHeight() const { return evenPixels(height); }

  /// Sizes are even, so that the half-size page holds the same sprites in whole pixels.
  int evenPixels(double length) const {
    return 2 * std::max(1, static_cast<int>(std::lround(length * density / 2)));
  }
};

}  // namespace bake
