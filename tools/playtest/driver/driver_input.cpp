/*
 * Turns taps, drags and the back key into input events, with a frame run after each one that is
 * sent. Tapping an object first waits until it rests, then checks that nothing covers it, and only
 * then touches its screen point.
 */
#include "playtest/driver/driver.h"

namespace quillby {
namespace {

using Kind = InputEvent::Kind;

// A panel that slides or springs in is at rest well within this.
constexpr int kSettleFrames = 45;
constexpr float kRestingPixelsPerFrame = 1;

bool isRelated(const Object& a, const Object& b) {
  return &a == &b || a.isUnder(b) || b.isUnder(a);
}

}  // namespace

void Driver::send(const InputEvent& event) {
  engine_->input.push(event);
  step();
}

void Driver::tap(std::string_view path) {
  tap(require(path));
}

// The path is copied up front, since the object may vanish while frames run and the error still
// has to name it.
void Driver::tap(Object& object) {
  const Ref<Object> target = object;
  const std::string path = object.path();
  const auto locate = [&] {
    if (!target || !target->isActive()) {
      throw DriverError(fmt::format("{} is hidden", path));
    }
    return screenPoint(*target);
  };

  Vec2 point = locate();
  // Two still frames on the screen in a row are needed; a movement or a point off the screen
  // starts the count again. After 45 frames the last point is used as it is.
  for (int frame = 0, resting = 0; frame < kSettleFrames && resting < 2; ++frame) {
    step();
    const Vec2 before = std::exchange(point, locate());
    const bool still = glm::distance(before, point) < kRestingPixelsPerFrame;
    resting = still && Rect{{0, 0}, screen::size()}.contains(point) ? resting + 1 : 0;
  }
  checkReachable(*target, point);
  tapAt(point);
}

// A hit on a parent or a child of the object counts as a hit on the object itself.
void Driver::checkReachable(const Object& object, Vec2 point) const {
  if (!Rect{{0, 0}, screen::size()}.contains(point)) {
    throw DriverError(fmt::format("{} is off the screen", object.path()));
  }
  const Object* hit = pick(point);
  if (object.effectiveLayer() == Layer::World) {
    // What lies in the world is found by rays and cells, so only the interface can be in the way.
    if (hit == nullptr || hit->effectiveLayer() <= Layer::World) {
      return;
    }
  } else if (hit == nullptr) {
    throw DriverError(fmt::format("nothing can be hit at {}", object.path()));
  }
  if (!isRelated(*hit, object)) {
    throw DriverError(fmt::format("{} is covered by {}", object.path(), hit->path()));
  }
}

void Driver::tapAt(Vec2 point) {
  // Queued without a frame of its own, so the pointer is already in place when the press is
  // handled.
  engine_->input.push({.kind = Kind::Move, .position = point});
  send({.kind = Kind::Press, .position = point});
  send({.kind = Kind::Release, .position = point});
}

void Driver::drag(Vec2 from, Vec2 to, int frames) {
  engine_->input.push({.kind = Kind::Move, .position = from});
  send({.kind = Kind::Press, .position = from});
  for (int frame = 1; frame <= frames; ++frame) {
    // With 6 frames the first move covers 1/6 of the way and the last ends exactly on `to`. With 0
    // frames there is only a press and a release.
    const float share = static_cast<float>(frame) / static_cast<float>(frames);
    send({.kind = Kind::Move, .position = glm::mix(from, to, share)});
  }
  send({.kind = Kind::Release, .position = to});
}

void Driver::back() {
  send({.kind = Kind::BackKey});
}

}  // namespace quillby
