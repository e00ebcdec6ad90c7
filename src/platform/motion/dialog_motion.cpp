/*
 * Reduces each motion to one progress number, 0 for away and 1 for at rest, which `showProgress`
 * turns into position, scale or alpha. Tweens drive that number, and `movement_` tells which of
 * them is current: starting another movement raises it, and callbacks holding an older number do
 * nothing.
 */
#include "platform/motion/dialog_motion.h"

#include <algorithm>

#include "platform/motion/tween.h"

namespace quillby {
namespace {

/// A popping panel grows from this share of its size.
constexpr float kPopStart = 0.55f;

}  // namespace

void DialogMotion::onEnable() {
  if (inOnEnable) {
    enter();
  }
}

void DialogMotion::moveIn() {
  object().show();
  enter();
  resetChildren();
}

void DialogMotion::resetChildren() {
  for (DialogMotion* motion : object().getAllBelow<DialogMotion>()) {
    if (motion != this) {
      motion->enter();
    }
  }
}

void DialogMotion::moveOut(std::function<void()> done) {
  // A second call during the exit is ignored, and its `done` is not called.
  if (leaving_) {
    return;
  }
  float longest = 0;
  const auto motions = object().getAllBelow<DialogMotion>();
  for (DialogMotion* motion : motions) {
    motion->leave();
    longest = std::max(longest, motion->outSeconds);
  }
  // This tween changes nothing and serves as a timer for the slowest motion. `movement_` is copied
  // after `leave` has raised it.
  tween::value(object(), 0, 1, longest, [](float) {})
      .unscaled()
      .onDone(*this, [this, movement = movement_, done = std::move(done)] {
        // The panel was moved in again meanwhile, so it must neither be hidden nor reported as
        // gone.
        if (movement != movement_) {
          return;
        }
        object().hide();
        // Back at rest, in case the object is next shown without a move.
        for (DialogMotion* motion : object().getAllBelow<DialogMotion>()) {
          // Makes any exit tween still running powerless to move the object from rest again.
          ++motion->movement_;
          motion->leaving_ = false;
          motion->showProgress(1);
        }
        if (done) {
          done();
        }
      });
}

bool DialogMotion::isIn() const {
  return object().isActive() && !leaving_;
}

void DialogMotion::enter() {
  leaving_ = false;
  // Applied at once, since the tween waits for `delay` and the panel would otherwise stand at rest
  // until then. It also makes `travel` start from 0, whereas `leave` starts from wherever the
  // panel has got to.
  showProgress(0);
  travel(1, inSeconds).ease(style == Style::Fade ? Ease::OutQuad : Ease::OutBack).delay(delay);
}

void DialogMotion::leave() {
  leaving_ = true;
  travel(0, outSeconds).ease(Ease::InQuad);
}

Tween& DialogMotion::travel(float to, float duration) {
  return tween::value(object(), progress_, to, duration,
                      [this, movement = ++movement_](float progress) {
                        if (movement == movement_) {
                          showProgress(progress);
                        }
                      })
      .unscaled();
}

void DialogMotion::showProgress(float progress) {
  // The rest place is read once, before the first change; read later, it could be a place halfway
  // through a movement.
  if (!std::exchange(restKnown_, true)) {
    restPosition_ = object().localPosition;
    restScale_ = object().localScale;
  }
  progress_ = progress;
  const auto slide = [&](Vec2 from) {
    // With a distance of 900 and progress 0.25, the panel is 675 from rest. Progress above 1, as
    // `OutBack` gives, carries it past rest and back.
    object().localPosition = restPosition_ + Vec3(from * distance * (1 - progress), 0);
  };
  switch (style) {
    case Style::Pop:
      object().localScale = restScale_ * glm::mix(kPopStart, 1.f, progress);
      object().pose.alpha = std::min(1.f, 2 * progress);
      break;
    case Style::Fade:
      object().pose.alpha = progress;
      break;
    case Style::FromTop:
      slide({0, 1});
      break;
    case Style::FromBottom:
      slide({0, -1});
      break;
    case Style::FromLeft:
      slide({-1, 0});
      break;
    case Style::FromRight:
      slide({1, 0});
      break;
  }
}

}  // namespace quillby
