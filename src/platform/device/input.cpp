/*
 * Turns queued events into one frame's pointer and touch state, and into callbacks on the objects
 * under the pointer. beginFrame() clears the one-frame flags, then takes events in order:
 * trackTouch() updates the finger list and says whether the event steers the pointer,
 * movePointer() settles hover and drag, and press() or release() follows. The static getters read
 * the state held by the current engine.
 */
#include "platform/device/input.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/scene/collider.h"
#include "platform/scene/world.h"

namespace quillby {
namespace {

Input& state() {
  return Engine::current().input;
}

template <class Call>
void tell(const Ref<Object>& object, Call call) {
  if (!object) {
    return;
  }
  for (Component* component : object->getAll<Component>()) {
    if (component->isLive()) {
      guarded(*object, [&] { std::invoke(call, *component); });
    }
  }
}

}  // namespace

Vec2 Input::pointer() {
  return state().pointer_;
}

bool Input::pointerPressed() {
  return state().pressed_;
}

bool Input::pointerHeld() {
  return state().held_;
}

bool Input::pointerReleased() {
  return state().released_;
}

bool Input::pointerOverInterface() {
  const Object* top = pick(pointer());
  return top != nullptr && top->effectiveLayer() >= Layer::Interface;
}

Object* Input::pressedObject() {
  return state().pressedObject_.get();
}

const std::vector<Touch>& Input::touches() {
  return state().touches_;
}

float Input::wheel() {
  return state().wheel_;
}

bool Input::backPressed() {
  return state().back_;
}

bool Input::takeBack() {
  return std::exchange(state().back_, false);
}

void Input::beginFrame() {
  pressed_ = false;
  released_ = false;
  back_ = false;
  wheel_ = 0;
  std::erase_if(touches_, [](const Touch& touch) { return touch.phase == Touch::Phase::Ended; });
  for (Touch& touch : touches_) {
    touch.phase = Touch::Phase::Moved;
  }

  // A back key ends the share too. Moves and wheel turns do not, so several wheel events in one
  // frame add up.
  while (!queue_.empty() && !pressed_ && !released_ && !back_) {
    const InputEvent event = queue_.front();
    queue_.pop_front();
    if (event.kind == InputEvent::Kind::BackKey) {
      back_ = true;
    } else if (event.kind == InputEvent::Kind::Wheel) {
      wheel_ += event.wheel;
    } else if (trackTouch(event)) {
      // The move comes first so that press() and release() work with the object hovered at the
      // event's own position.
      movePointer(event.position);
      if (event.kind == InputEvent::Kind::Press && !held_) {
        pointerFinger_ = event.finger;
        press();
      } else if (event.kind == InputEvent::Kind::Release && held_) {
        release();
      }
    }
  }
}

// Returns whether the event belongs to the pointer rather than to a further finger.
bool Input::trackTouch(const InputEvent& event) {
  if (event.finger != InputEvent::kMouse) {
    const auto touch = std::ranges::find(touches_, event.finger, &Touch::finger);
    if (touch != touches_.end()) {
      touch->position = event.position;
      touch->phase = event.kind == InputEvent::Kind::Release ? Touch::Phase::Ended : touch->phase;
    } else if (event.kind == InputEvent::Kind::Press) {
      touches_.push_back({event.finger, event.position});
    }
  }
  // While held, only the source that pressed steers: if finger 5 pressed, finger 6 is listed among
  // the touches but leaves the pointer alone. Otherwise a finger takes the pointer over only by
  // pressing.
  if (held_) {
    return event.finger == pointerFinger_;
  }
  return event.finger == InputEvent::kMouse || event.kind == InputEvent::Kind::Press;
}

void Input::movePointer(Vec2 position) {
  const Vec2 step = position - std::exchange(pointer_, position);
  const Ref<Object> top = pick(position);
  if (top != hovered_) {
    tell(std::exchange(hovered_, top), &Component::onPointerExit);
    tell(hovered_, &Component::onPointerEnter);
  }
  if (!held_ || step == Vec2{0}) {
    return;
  }
  bool taken = false;
  // The drag climbs from the pressed object through its parents and stops after the first object
  // that takes it. The callback stands before `|| taken`, so the other live components of that
  // object still hear of the drag.
  for (Object* each = pressedObject_.get(); each != nullptr && !taken; each = each->parent()) {
    tell(each, [&](Component& component) { taken = component.onPointerDrag(step) || taken; });
  }
  dragTaken_ = dragTaken_ || taken;
}

void Input::press() {
  pressed_ = true;
  held_ = true;
  dragTaken_ = false;
  pressedObject_ = hovered_;
  tell(pressedObject_, &Component::onPointerDown);
}

void Input::release() {
  released_ = true;
  held_ = false;
  tell(pressedObject_, &Component::onPointerUp);
  // A click needs the release to fall on the pressed object, with no drag taken in between.
  if (pressedObject_ == hovered_ && !dragTaken_) {
    tell(pressedObject_, &Component::onPointerClick);
  }
  // A lifted finger no longer hovers over anything, while a mouse stays where it is.
  if (pointerFinger_ != InputEvent::kMouse) {
    tell(std::exchange(hovered_, nullptr), &Component::onPointerExit);
  }
}

}  // namespace quillby
