#pragma once

#include "platform/render/sprite.h"

namespace quillby {

/// A bar that shows a value from 0 to 1 by filling a sprite.
class Slider : public Component {
 public:
  void setValue(float value);
  [[nodiscard]] float value() const { return value_; }

  Ref<Sprite> foreground;
  /// Rides on the end of the fill, if set. It must have the same parent as the foreground.
  Ref<Object> thumb;
  /// With two or more, the value snaps to this many evenly spaced stops.
  int steps = 0;

  void onCreate() override { setValue(value_); }

 private:
  float value_ = 0;
};

}  // namespace quillby
