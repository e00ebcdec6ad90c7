#pragma once

#include <cstdint>

namespace quillby {

/// The game's clock. It advances in fixed frames and counts in whole numbers, so a wait of 0.2 s
/// is always six frames.
class Time {
 public:
  static constexpr int kFramesPerSecond = 30;
  static constexpr float kFrameSeconds = 1.f / kFramesPerSecond;
  /// Frames are divided this finely so that any time scale still counts in whole numbers.
  static constexpr int kTicksPerFrame = 1000;

  static std::int64_t frameCount() { return frame_; }
  /// Game seconds in this frame: 0 while the time scale is 0.
  static float delta() { return toSeconds(step()); }
  static float now() { return toSeconds(ticks_); }
  static float scale() { return scale_; }
  /// 0 freezes every wait, delayed call, tween and animation that runs in game time.
  static void setScale(float scale) { scale_ = scale; }

  static std::int64_t ticks(bool unscaled = false) {
    return unscaled ? frame_ * kTicksPerFrame : ticks_;
  }
  static int step(bool unscaled = false) { return unscaled ? kTicksPerFrame : step_; }
  /// A duration rounded up to whole frames, and at least one.
  static std::int64_t toTicks(float seconds);
  static float toSeconds(std::int64_t ticks) {
    return static_cast<float>(static_cast<double>(ticks) / (kTicksPerFrame * kFramesPerSecond));
  }

 private:
  friend class Engine;
  static void reset();
  static void advance();

  static inline std::int64_t frame_ = 0;
  static inline std::int64_t ticks_ = 0;
  static inline int step_ = 0;
  static inline float scale_ = 1;
};

}  // namespace quillby
