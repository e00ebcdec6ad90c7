/*
 * Turns pointer callbacks into a button's scale, its tint and its `pressed` and `clicked` events.
 * The handlers change the flags first and then call `react`, which works out the scale from all of
 * them.
 */
#include "platform/ui/button.h"

#include "platform/core/log.h"
#include "platform/motion/dialog_motion.h"
#include "platform/motion/tween.h"

namespace quillby {
namespace {

constexpr float kPressSeconds = 0.06f;
constexpr float kReleaseSeconds = 0.2f;
constexpr Color kDimmed = rgb(0xa8a8a8);

/// A panel on its way out has had its answer: a double click must not buy twice.
bool isLeaving(const Object& object) {
  const auto* motion = object.get<DialogMotion>();
  return (motion != nullptr && !motion->isIn()) ||
         (object.parent() != nullptr && isLeaving(*object.parent()));
}

}  // namespace

Button& Button::onClick(std::function<void()> handler) {
  clicked.subscribe(*this, std::move(handler));
  return *this;
}

void Button::setInteractable(bool interactable) {
  if (std::exchange(interactable_, interactable) != interactable) {
    // The alpha is carried over, so that dimming does not undo a fade.
    object().tint = (interactable ? Color{} : kDimmed).withAlpha(object().tint.a);
    react();
  }
}

void Button::react() {
  const bool lit = interactable_ && hovered_;
  // Without the pointer over it the button goes to scale 1 even while held, so a press that slides
  // off is seen to let go.
  const float scale = !lit ? 1 : held_ ? pressScale : hoverScale;
  tween::swell(object(), scale, held_ ? kPressSeconds : kReleaseSeconds)
      .ease(held_ ? Ease::OutQuad : Ease::OutBack)
      .unscaled();
}

void Button::onDisable() {
  held_ = false;
  if (std::exchange(hovered_, false)) {
    react();
  }
}

void Button::onPointerEnter() {
  hovered_ = true;
  react();
}

void Button::onPointerExit() {
  hovered_ = false;
  react();
}

void Button::onPointerDown() {
  if (interactable_) {
    // A press may come without an enter before it, and `react` shows the press scale only when
    // this is set.
    hovered_ = true;
    held_ = true;
    react();
    pressed.raise(true);
  }
}

void Button::onPointerUp() {
  // A release with no press before it raises nothing.
  if (std::exchange(held_, false)) {
    react();
    pressed.raise(false);
  }
}

void Button::onPointerClick() {
  if (interactable_ && !isLeaving(object())) {
    logging::debug("click {}", object().path());
    clicked.raise();
  }
}

}  // namespace quillby
