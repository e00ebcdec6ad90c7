#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/render/canvas.h"

namespace quillby {

/// Pixels in memory, rows from the top, each a 32-bit number with alpha, red, green and blue from
/// the highest byte down.
template <class Word>
struct PixelRowsOf {
  Word* pixels = nullptr;
  /// Pixels from the start of one row to the start of the next.
  int pitch = 0;
  glm::ivec2 size{0};

  [[nodiscard]] Word* row(int y) const { return pixels + std::ptrdiff_t{y} * pitch; }
};
using PixelRows = PixelRowsOf<std::uint32_t>;
using ConstPixelRows = PixelRowsOf<const std::uint32_t>;

/// A rectangle of whole pixels; its right and bottom edges lie outside it.
struct PixelBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  /// The box whose edges are those of the rectangle from `topLeft` to `bottomRight`, rounded, so
  /// that neighbours still meet.
  static PixelBox around(Vec2 topLeft, Vec2 bottomRight);
  [[nodiscard]] bool empty() const { return right <= left || bottom <= top; }
  [[nodiscard]] glm::ivec2 size() const { return {right - left, bottom - top}; }
  [[nodiscard]] PixelBox within(const PixelBox& other) const;
  bool operator==(const PixelBox&) const = default;
};

/// A quad that shows a part of its texture upright, unmirrored and in one colour: that part and
/// the place that it fills, both in whole pixels.
struct UprightCopy {
  PixelBox from;
  PixelBox to;
};
/// Null for a quad that is turned, mirrored, slanted or shaded.
std::optional<UprightCopy> asUprightCopy(std::span<const Vertex, 4> quad, glm::ivec2 textureSize);

/// Draws quads straight into pixels in memory, each in one pass: copied at their own size, scaled,
/// turned, mirrored, slanted, tinted, faded, shaded or added, filtered between the four nearest
/// pixels of their texture. Two quads that share an edge share no pixel along it and leave none
/// out, so that faded pieces show no seams.
class Painter {
 public:
  explicit Painter(PixelRows target);

  /// Nothing is drawn outside `clip` from now on, nor outside the target or the limit.
  void clipTo(const PixelBox& clip);
  /// Nothing is drawn outside `limit` from now on, whatever the clip, so that painters of the same
  /// frame can work at once, each on a part of it.
  void limitTo(const PixelBox& limit);
  /// Fills four vertices in order round a shape from their part of `texture` or, without one, with
  /// their colours alone, which blend across it. The pixels drawn are blended onto those beneath
  /// by their alpha, or added to them.
  void quad(std::span<const Vertex, 4> quad, const ConstPixelRows* texture, bool additive);
  /// Copies `from` of `texture` unscaled onto `to`, tinted by `color`.
  void copy(const ConstPixelRows& texture, const PixelBox& from, const PixelBox& to,
            std::array<std::uint8_t, 4> color, bool additive);
  /// Fills the target within the limit with one opaque colour, in the form of a pixel.
  void clear(std::uint32_t pixel);

  /// Fills `target` with part `from` of `texture`, filtered to the target's size.
  static void resample(const ConstPixelRows& texture, const PixelBox& from,
                       const PixelRows& target);

 private:
  PixelRows target_;
  PixelBox limit_;
  PixelBox clip_;
};

}  // namespace quillby
