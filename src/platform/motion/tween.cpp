/*
 * Runs the tweens that the functions at the end create and hand to the current world's `Tweens`.
 * Those functions return the tween so that the caller can chain its settings before `advance`
 * first moves it. A tween has two stages: `begin_` reads the starting value at its first real step
 * and returns `apply_`, which then sets the value for each share of the way. Cancelling and
 * finishing only mark a tween as over; the removal happens at the end of `advance`.
 */
#include "platform/motion/tween.h"

#include <algorithm>

#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/scene/world.h"

namespace quillby {

Tween::Tween(Object& target, Property property, float duration, Begin begin)
    : target_(target),
      property_(property),
      begin_(std::move(begin)),
      duration_(Time::toTicks(duration)) {}

Tween& Tween::ease(Ease shape) {
  ease_ = shape;
  return *this;
}

Tween& Tween::delay(float duration) {
  // Waiting is time below 0: a delay of half a second starts `elapsed_` that far down, and nothing
  // is applied until it has passed 0.
  elapsed_ = duration > 0 ? -Time::toTicks(duration) : 0;
  return *this;
}

Tween& Tween::unscaled() {
  unscaled_ = true;
  return *this;
}

Tween& Tween::loop(int times) {
  // With 0 legs the tween never finishes by itself.
  legs_ = times;
  return *this;
}

Tween& Tween::pingPong(int times) {
  pingPong_ = true;
  // There and back are two legs, so 3 round trips make 6. 0 stays 0, which is endless.
  return loop(2 * times);
}

Tween& Tween::onDone(Tracked& owner, std::function<void()> completion) {
  owner_ = owner;
  completion_ = std::move(completion);
  return *this;
}

Tween& Tweens::add(std::unique_ptr<Tween> tween) {
  // The list holds pointers, so the returned reference survives the growth of the vector.
  return *running_.emplace_back(std::move(tween));
}

void Tweens::cancel(Object& object) {
  for (const auto& tween : running_) {
    // Only marked, because a callback may cancel while `advance` goes through the list by index.
    // The completion of a cancelled tween is not called.
    tween->over_ = tween->over_ || tween->target_.get() == &object;
  }
}

bool Tweens::isRunning(Object& object) const {
  return std::ranges::any_of(running_, [&](const auto& tween) {
    return !tween->over_ && tween->target_.get() == &object;
  });
}

void Tweens::advance() {
  // Tweens that completions start are appended, and take their first step in the next frame.
  for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
    Tween& tween = *running_[i];
    if (tween.target_ && !tween.over_) {
      guarded(*tween.target_, [&] { advance(i); });
    }
  }
  // Removing earlier would shift the indexes that the loop still uses.
  std::erase_if(running_, [](const auto& tween) { return tween->over_ || !tween->target_; });
}

void Tweens::advance(std::size_t index) {
  Tween& tween = *running_[index];
  const int step = Time::step(tween.unscaled_);
  tween.elapsed_ += step;
  // A tween that stands still or waits does not begin, so it does not take hold of its property
  // yet.
  if (step == 0 || tween.elapsed_ <= 0) {
    return;
  }
  if (!tween.apply_) {
    // Reading the start this late lets a delayed tween set out from where the object is by then,
    // not from where it was when the tween was created.
    tween.apply_ = tween.begin_(*tween.target_);
    for (const auto& other : running_) {
      // The tween that begins last wins the property. The others fall silent but keep counting, so
      // their completions still come on time. `Property::None` stands outside this, and a tween
      // still waiting is left alone and takes over when it begins.
      if (other.get() != &tween && other->apply_ && other->property_ == tween.property_ &&
          tween.property_ != Tween::Property::None && other->target_ == tween.target_) {
        other->muted_ = true;
        // One that would never complete has nothing left to do.
        other->over_ = other->over_ || other->legs_ == 0;
      }
    }
  }

  // With a duration of 100 ticks and 2 legs, 150 is leg 1 at 0.5. At 210 the leg is held at 1 and
  // `t` is cut to 1, so the end is met exactly even when a frame overshoots it.
  const bool finished = tween.legs_ > 0 && tween.elapsed_ >= tween.duration_ * tween.legs_;
  const std::int64_t leg = finished ? tween.legs_ - 1 : tween.elapsed_ / tween.duration_;
  const float t = std::min(1.f, static_cast<float>(tween.elapsed_ - leg * tween.duration_) /
                                    static_cast<float>(tween.duration_));
  // Set before the callbacks, so a completion that asks `isRunning` does not count this tween.
  tween.over_ = finished;
  if (!tween.muted_) {
    // Odd legs of a ping-pong run backwards through the same curve.
    tween.apply_(*tween.target_, eased(tween.ease_, tween.pingPong_ && leg % 2 == 1 ? 1 - t : t));
  }
  // Comes after the final value is applied, and is left out when the owner is gone.
  if (finished && tween.owner_) {
    tween.completion_();
  }
}

namespace tween {
namespace {

using Property = Tween::Property;

Tween& start(Object& object, Property property, float duration, Tween::Begin begin) {
  return World::current().tweens.add(
      std::make_unique<Tween>(object, property, duration, std::move(begin)));
}

/// Tweens the field that `field` picks out of the object.
template <class Value, class Field>
Tween& change(Object& object, Property property, float duration, Value to, Field field) {
  return start(object, property, duration, [to, field](Object& first) -> Tween::Apply {
    // `Value(...)` copies the field; the start must not follow the field as it changes.
    return [from = Value(std::invoke(field, first)), to, field](Object& target, float t) {
      using glm::mix;
      std::invoke(field, target) = mix(from, to, t);
    };
  });
}

/// The corners of a fine polyline along the Catmull-Rom curve through the points.
std::vector<Vec3> smoothed(const std::vector<Vec3>& points) {
  constexpr int kPieces = 12;
  const int last = static_cast<int>(points.size()) - 1;
  // Outside the list the end points repeat, which gives the curve a direction at its first and
  // last point.
  const auto at = [&](int i) { return points[std::clamp(i, 0, last)]; };
  std::vector<Vec3> corners;
  for (int i = 0; i < last; ++i) {
    const Vec3 leave = (at(i + 1) - at(i - 1)) / 2.f;
    const Vec3 arrive = (at(i + 2) - at(i)) / 2.f;
    const Vec3 span = at(i + 1) - at(i);
    for (int piece = 0; piece < kPieces; ++piece) {
      const float t = static_cast<float>(piece) / kPieces;
      // A cubic that leaves `at(i)` along `leave` and reaches `at(i + 1)` along `arrive`: at 0
      // only `at(i)` remains, and at 1 the terms add up to `span`.
      corners.push_back(at(i) + t * (leave + t * (3.f * span - 2.f * leave - arrive +
                                                  t * (leave + arrive - 2.f * span))));
    }
  }
  // Each span stops one piece short of its end, where the next begins, so the final point is added
  // here. Three points give 25 corners.
  corners.push_back(points.back());
  return corners;
}

float lengthOf(const std::vector<Vec3>& corners) {
  float length = 0;
  for (std::size_t i = 1; i < corners.size(); ++i) {
    length += glm::distance(corners[i - 1], corners[i]);
  }
  return length;
}

Vec3 pointAt(const std::vector<Vec3>& corners, float distance) {
  for (std::size_t i = 1; i < corners.size(); ++i) {
    const float piece = glm::distance(corners[i - 1], corners[i]);
    // With pieces of 3 and 4, a distance of 5 passes the first and lands halfway along the second.
    // Distances beyond the end give the last corner.
    if (piece > 0 && distance < piece) {
      return glm::mix(corners[i - 1], corners[i], distance / piece);
    }
    distance -= piece;
  }
  return corners.back();
}

std::vector<Vec3> curveFrom(const Object& object, std::vector<Vec3> points) {
  // The curve must start where the object is, or it would jump there on the first step.
  if (points.empty() || points.front() != object.position()) {
    points.insert(points.begin(), object.position());
  }
  return smoothed(points);
}

}  // namespace

Tween& move(Object& object, Vec3 to, float duration) {
  return start(object, Property::Position, duration, [to](Object& first) -> Tween::Apply {
    return [from = first.position(), to](Object& target, float t) {
      target.setPosition(glm::mix(from, to, t));
    };
  });
}

Tween& moveLocal(Object& object, Vec3 to, float duration) {
  return change(object, Property::Position, duration, to, &Object::localPosition);
}

Tween& moveAlong(Object& object, std::vector<Vec3> points, float duration) {
  return start(object, Property::Position, duration,
               [points = std::move(points)](Object& first) -> Tween::Apply {
                 return [curve = curveFrom(first, points)](Object& target, float t) {
                   // Going by distance keeps the pace independent of how far apart the points lie.
                   // At 1 the end is taken directly, free of rounding.
                   target.setPosition(t == 1 ? curve.back() : pointAt(curve, t * lengthOf(curve)));
                 };
               });
}

Tween& scale(Object& object, Vec3 to, float duration) {
  return change(object, Property::Scale, duration, to, &Object::localScale);
}

Tween& scale(Object& object, float to, float duration) {
  return scale(object, Vec3{to}, duration);
}

Tween& swell(Object& object, float to, float duration) {
  // The pose's scale is a property apart from `localScale`, so `swell` and `scale` can run
  // together.
  return change(object, Property::PoseScale, duration, Vec2{to},
                [](Object& target) -> Vec2& { return target.pose.scale; });
}

Tween& rotate(Object& object, float toDegrees, float duration) {
  return change(object, Property::Rotation, duration, toDegrees, &Object::rotation);
}

Tween& fade(Object& object, float toAlpha, float duration) {
  return change(object, Property::Tint, duration, toAlpha,
                [](Object& target) -> float& { return target.tint.a; });
}

Tween& shake(Object& object, Vec2 amount, float duration) {
  return start(object, Property::None, duration, [amount](Object&) -> Tween::Apply {
    return [amount](Object& target, float t) {
      const Vec2 jolt{Random::looks().between(-1, 1), Random::looks().between(-1, 1)};
      // The jolts shrink with time and leave an offset of 0 at the end.
      target.pose.offset = amount * jolt * (1 - t);
    };
  });
}

Tween& value(Object& object, float from, float to, float duration,
             std::function<void(float)> apply) {
  // What `apply` changes is unknown here, so two such tweens never silence each other;
  // `DialogMotion` sorts out its own.
  return start(object, Property::None, duration,
               [from, to, apply = std::move(apply)](Object&) -> Tween::Apply {
                 return [=](Object&, float t) { apply(glm::mix(from, to, t)); };
               });
}

float timeAtSpeed(const Object& object, const std::vector<Vec3>& points, float speed) {
  // Measures the curve that `moveAlong` would take from the object's present position: 300 units
  // at a speed of 150 take 2 seconds.
  return lengthOf(curveFrom(object, points)) / speed;
}

void cancel(Object& object) {
  World::current().tweens.cancel(object);
}

bool isRunning(Object& object) {
  return World::current().tweens.isRunning(object);
}

}  // namespace tween
}  // namespace quillby
