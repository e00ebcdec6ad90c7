#pragma once

#include "platform/platform.h"

namespace quillby::road {

/// Draws whatever a function paints, for the parts of a map that are not single pictures.
class Painting : public Drawable {
 public:
  /// Under a perspective camera an upright painting is placed and scaled like a sprite, and left
  /// out when it is out of range. A free one does all that for itself.
  enum class Stance { Upright, Free };

  Painting(Stance stance, std::function<void(Canvas&)> paint)
      : stance_(stance), paint_(std::move(paint)) {}

  void draw(Canvas& canvas) const override { paint_(canvas); }
  [[nodiscard]] bool projectsItself() const override { return stance_ == Stance::Free; }

 private:
  Stance stance_;
  std::function<void(Canvas&)> paint_;
};

}  // namespace quillby::road
