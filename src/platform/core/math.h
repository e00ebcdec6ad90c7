#pragma once

#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace quillby {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

/// A colour with straight alpha; every channel runs from 0 to 1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  [[nodiscard]] constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color&) const = default;
};

constexpr Color operator*(Color x, Color y) {
  return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}

constexpr Color mix(Color x, Color y, float t) {
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
          x.a + (y.a - x.a) * t};
}

/// The colour written as 0xRRGGBB.
constexpr Color rgb(std::uint32_t hex, float alpha = 1) {
  const auto channel = [hex](int shift) { return static_cast<float>((hex >> shift) & 255) / 255; };
  return {channel(16), channel(8), channel(0), alpha};
}

/// An upright rectangle.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }
  [[nodiscard]] Vec2 size() const { return max - min; }
  [[nodiscard]] Vec2 centre() const { return (min + max) / 2.f; }
  [[nodiscard]] bool empty() const { return max.x <= min.x || max.y <= min.y; }
  [[nodiscard]] bool contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  [[nodiscard]] Rect within(const Rect& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
  }
  bool operator==(const Rect&) const = default;
};

/// A half line in the world; `direction` has length 1.
struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};

  [[nodiscard]] Vec3 at(float distance) const { return origin + direction * distance; }
};

/// A scale, turn and shift of the plane.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{0};

  static Affine of(Vec2 position, float degrees, Vec2 scale);
  Vec2 operator()(Vec2 p) const { return origin + xAxis * p.x + yAxis * p.y; }
  /// The mapping that applies `inner` first.
  Affine operator*(const Affine& inner) const {
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y,
            xAxis * inner.yAxis.x + yAxis * inner.yAxis.y, (*this)(inner.origin)};
  }
  [[nodiscard]] float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  /// The point that maps to `p`; the origin when the mapping has collapsed.
  [[nodiscard]] Vec2 inverse(Vec2 p) const;
  /// The upright rectangle around the mapped `rect`.
  [[nodiscard]] Rect bounds(const Rect& rect) const;
};

/// The vector of length 1 that points `degrees` anticlockwise from the x axis.
Vec2 heading(float degrees);

}  // namespace quillby
