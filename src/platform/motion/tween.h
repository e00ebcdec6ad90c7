#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/motion/ease.h"
#include "platform/scene/object.h"

namespace quillby {

/// One change of an object over time, made by the functions in `tween` and set up by chaining.
/// The reference that they return is good only until the frame goes on.
///
/// A tween takes its starting value when its delay is over. It runs on while its object is hidden,
/// and ends without completing when the object is destroyed. When a newer tween changes the same
/// property, the older one stops writing but still completes on time, so nothing waits in vain.
class Tween {
 public:
  enum class Property { None, Position, Scale, Rotation, Tint, PoseScale };
  /// Applies the eased progress, which runs from 0 to 1.
  using Apply = std::function<void(Object&, float)>;
  /// Reads the starting value and returns how to go on from it.
  using Begin = std::function<Apply(Object&)>;

  Tween(Object& target, Property property, float duration, Begin begin);

  /// Linear unless this says otherwise.
  Tween& ease(Ease shape);
  Tween& delay(float duration);
  /// Runs on while the game is paused.
  Tween& unscaled();
  /// Repeats `times` times in all; for ever when 0.
  Tween& loop(int times = 0);
  /// Goes there and back `times` times; for ever when 0.
  Tween& pingPong(int times = 0);
  /// Called when the tween has run to its end, if `owner` is still there.
  Tween& onDone(Tracked& owner, std::function<void()> completion);

 private:
  friend class Tweens;

  Ref<Object> target_;
  Property property_;
  Begin begin_;
  Apply apply_;
  Ref<Tracked> owner_;
  std::function<void()> completion_;
  std::int64_t duration_;
  std::int64_t elapsed_ = 0;
  Ease ease_ = Ease::Linear;
  int legs_ = 1;
  bool pingPong_ = false;
  bool unscaled_ = false;
  bool muted_ = false;
  bool over_ = false;
};

namespace tween {

/// To a world position.
Tween& move(Object& object, Vec3 to, float duration);
Tween& moveLocal(Object& object, Vec3 to, float duration);
/// Along a smooth curve through world points, from where the object is, at an even pace.
Tween& moveAlong(Object& object, std::vector<Vec3> points, float duration);
Tween& scale(Object& object, Vec3 to, float duration);
Tween& scale(Object& object, float to, float duration);
/// Scales the object's pose, which leaves its own scale alone: for bumps and pulses.
Tween& swell(Object& object, float to, float duration);
Tween& rotate(Object& object, float toDegrees, float duration);
Tween& fade(Object& object, float toAlpha, float duration);
/// Jolts the object's pose by up to `amount` of its parent's units, dying away.
Tween& shake(Object& object, Vec2 amount, float duration);
/// Hands `apply` the values from `from` to `to`, for as long as `object` lives.
Tween& value(Object& object, float from, float to, float duration,
             std::function<void(float)> apply);

/// The duration of a move through `points` at `speed` world units a second.
float timeAtSpeed(const Object& object, const std::vector<Vec3>& points, float speed);
/// Ends the object's tweens where they are, without their completions.
void cancel(Object& object);
bool isRunning(Object& object);

}  // namespace tween

/// The engine's list of running tweens.
class Tweens {
 public:
  Tween& add(std::unique_ptr<Tween> tween);
  void cancel(Object& object);
  [[nodiscard]] bool isRunning(Object& object) const;
  void advance();

 private:
  void advance(std::size_t index);

  std::vector<std::unique_ptr<Tween>> running_;
};

}  // namespace quillby
