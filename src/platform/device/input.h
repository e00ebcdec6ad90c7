#pragma once

#include <deque>
#include <vector>

#include "platform/scene/object.h"

namespace quillby {

/// One thing that the player did. Positions are screen pixels from the bottom left.
struct InputEvent {
  enum class Kind { Move, Press, Release, Wheel, BackKey };
  static constexpr int kMouse = -1;

  Kind kind = Kind::Move;
  Vec2 position{0};
  /// The finger's id, for touches.
  int finger = kMouse;
  float wheel = 0;
};

struct Touch {
  enum class Phase { Began, Moved, Ended };
  int finger = 0;
  Vec2 position{0};
  Phase phase = Phase::Began;
};

/// The player's input as it stands in this frame. The pointer is the mouse or the first finger.
class Input {
 public:
  static Vec2 pointer();
  static bool pointerPressed();
  static bool pointerHeld();
  static bool pointerReleased();
  /// The pointer is over a collider of the interface or the overlay.
  static bool pointerOverInterface();
  /// The object that the running or latest press began on; null if none.
  static Object* pressedObject();
  static const std::vector<Touch>& touches();
  /// Notches turned away from the player in this frame.
  static float wheel();
  static bool backPressed();
  /// Takes this frame's back key, so that later callers do not see it.
  static bool takeBack();

  void push(const InputEvent& event) { queue_.push_back(event); }
  /// Applies what has been pushed and sends the pointer callbacks. A press or release ends the
  /// frame's share, so that even the quickest click is seen as two frames.
  void beginFrame();

 private:
  bool trackTouch(const InputEvent& event);
  void movePointer(Vec2 position);
  void press();
  void release();

  std::deque<InputEvent> queue_;
  std::vector<Touch> touches_;
  Vec2 pointer_{-1};
  Ref<Object> hovered_;
  Ref<Object> pressedObject_;
  int pointerFinger_ = InputEvent::kMouse;
  float wheel_ = 0;
  bool pressed_ = false;
  bool held_ = false;
  bool released_ = false;
  bool back_ = false;
  bool dragTaken_ = false;
};

}  // namespace quillby
