/*
 * Turns a value into a fill share and a thumb position, after limiting it and snapping it to a
 * stop.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

namespace quillby {

void Slider::setValue(float value) {
  value_ = std::isnan(value) ? 0 : std::clamp(value, 0.f, 1.f);
  if (steps > 1) {
    // Five steps leave four gaps, so 0.6 becomes round(2.4) / 4 = 0.5.
    const auto gaps = static_cast<float>(steps - 1);
    value_ = std::round(value_ * gaps) / gaps;
  }
  if (!foreground) {
    return;
  }
  foreground->fillAmount = value_;
  if (thumb) {
    const Rect bar = foreground->bounds();
    const Object& fill = foreground->object();
    thumb->localPosition.x =
        fill.localPosition.x + fill.localScale.x * glm::mix(bar.min.x, bar.max.x, value_);
  }
}

}  // namespace quillby
