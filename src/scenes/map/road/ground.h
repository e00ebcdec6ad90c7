#pragma once

#include "platform/platform.h"

namespace quillby::road {

/// How a map sees the country. A line across the road is always level on the screen.
struct View {
  struct Line {
    /// Where x = 0 is on the screen, and the screen pixels for each unit of x.
    Vec2 middle;
    float scale;

    [[nodiscard]] Vec2 at(float x) const { return {middle.x + x * scale, middle.y}; }
  };

  std::function<Line(float z)> line;
  float nearZ;
  float farZ;
  /// How much the far end pales, and towards what.
  Color haze{1, 1, 1, 0};
};

/// Paints all that is flat: the fields, the rivers, the road and the decals.
void paintGround(Canvas& canvas, const View& view);
/// Fills the window's width between two heights.
void paintBand(Canvas& canvas, float bottom, float top, Color color);
/// Paints the butterflies that flutter over the sunny stretches.
void paintButterflies(Canvas& canvas, const View& view);

}  // namespace quillby::road
