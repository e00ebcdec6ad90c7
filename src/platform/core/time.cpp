#include "platform/core/time.h"

#include <algorithm>
#include <cmath>

namespace quillby {

std::int64_t Time::toTicks(float seconds) {
  // Without the allowance, 0.2f would come out a hair above six frames.
  constexpr double kAllowance = 0.01;
  const double frames = std::ceil(static_cast<double>(seconds) * kFramesPerSecond - kAllowance);
  return static_cast<std::int64_t>(std::max(1.0, frames)) * kTicksPerFrame;
}

void Time::reset() {
  frame_ = 0;
  ticks_ = 0;
  step_ = 0;
  scale_ = 1;
}

void Time::advance() {
  ++frame_;
  step_ = static_cast<int>(std::lround(scale_ * kTicksPerFrame));
  ticks_ += step_;
}

}  // namespace quillby
