/*
 * Drag, wheel and glide all move the content through scrollTo, which clamps the offset and places
 * the content. Drag steps also feed a velocity, which onUpdate halves while the pointer is held
 * and, after release, spends as a decaying glide.
 */
#include "platform/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/device/input.h"
#include "platform/device/screen.h"

namespace quillby {
namespace {

/// Design pixels that a press may wander and still be a click.
constexpr float kDragThreshold = 8;
constexpr float kWheelStep = 60;
constexpr float kGlide = 0.88f;
constexpr float kRestSpeed = 0.2f;

}  // namespace

void ScrollView::onCreate() {
  if (object().get<BoxCollider>() == nullptr) {
    object().add<BoxCollider>(size);
  }
  scrollTo(offset_);
}

void ScrollView::scrollTo(float distance) {
  const float window = horizontal ? size.x : size.y;
  // The inner max keeps the bounds in order for short content: 300 in a window of 400 gives the
  // range 0 to 0.
  offset_ = std::clamp(distance, 0.f, std::max(0.f, contentLength - window));
  content->place(horizontal ? Vec2{-window / 2 - offset_, 0} : Vec2{0, window / 2 + offset_});
}

void ScrollView::onUpdate() {
  if (Input::wheel() != 0) {
    const Object* top = pick(Input::pointer());
    if (top != nullptr && (top == &object() || top->isUnder(object()))) {
      scrollTo(offset_ - Input::wheel() * kWheelStep);
    }
  }
  if (Input::pointerHeld()) {
    // A finger that rests lets the fling die.
    velocity_ = Input::pointerPressed() ? 0 : velocity_ / 2;
    return;
  }
  // Reset only after release, so a drag past the threshold keeps scrolling even when it turns
  // back.
  pulled_ = 0;
  if (std::abs(velocity_) > kRestSpeed) {
    scrollTo(offset_ + velocity_);
    velocity_ *= kGlide;
  }
}

bool ScrollView::onPointerDrag(Vec2 step) {
  const float along = (horizontal ? -step.x : step.y) / screen::density();
  pulled_ += std::abs(along);
  if (pulled_ < kDragThreshold) {
    return false;
  }
  scrollTo(offset_ + along);
  velocity_ += along;
  return true;
}

}  // namespace quillby
