/*
 * Builds plane mappings from position, turn and scale, and maps points back and rectangles
 * forward.
 */
#include "platform/core/math.h"

#include <cmath>

namespace quillby {

Vec2 heading(float degrees) {
  const float angle = glm::radians(degrees);
  return {std::cos(angle), std::sin(angle)};
}

Affine Affine::of(Vec2 position, float degrees, Vec2 scale) {
  const Vec2 along = degrees == 0 ? Vec2{1, 0} : heading(degrees);
  // The y axis is the x axis turned a quarter anticlockwise: at 90 degrees they are (-1, 0) and
  // (0, 1).
  return {along * scale.x, Vec2{-along.y, along.x} * scale.y, position};
}

Vec2 Affine::inverse(Vec2 p) const {
  const float area = determinant();
  if (area == 0) {
    return {0, 0};
  }
  const Vec2 from = p - origin;
  return Vec2{from.x * yAxis.y - from.y * yAxis.x, from.y * xAxis.x - from.x * xAxis.y} / area;
}

Rect Affine::bounds(const Rect& rect) const {
  const Vec2 size = rect.size();
  // Absolute values keep the size positive under mirroring. A 4 by 2 rectangle turned 90 degrees
  // gets bounds 2 by 4.
  return Rect::around((*this)(rect.centre()), glm::abs(xAxis * size.x) + glm::abs(yAxis * size.y));
}

}  // namespace quillby
