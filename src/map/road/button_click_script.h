#pragma once

#include <map>

#include "platform/platform.h"

namespace quillby {

class TitlePath;

/// Moves the map's camera along the road, between two bounds: by dragging, by coasting on after a
/// drag, and by the mouse wheel. The camera starts at the next level to play.
class ButtonClickScript : public Component {
 public:
  /// The z of the first node, against which the camera's place in the scene is measured.
  static constexpr float button1_z = 508.4f;

  Ref<Object> startTransform;
  Ref<Object> endTransform;
  Ref<TitlePath> titlePath;
  /// Pixels a frame that the coasting loses each second.
  float friction = 10;

  void onStart() override;
  void onUpdate() override;
  void OnBeginDrag();
  void OnEndDrag() { drag = false; }
  /// Goes on along the road by a step in screen pixels.
  void Move(float dy);

 private:
  void Nativation();
  void MobileNavigation();
  void DesktopNatiovation();
  void follow(float pointerStep);
  void turnWheel();
  void rememberTouches();

  /// The last step of the drag.
  float inertion = 0;
  /// What the wheel has asked for and the camera has not yet covered.
  float wheelAhead_ = 0;
  bool drag = false;
  float lastPosition = 0;
  /// Each finger's height in the frame before.
  std::map<int, float> touches;
};

}  // namespace quillby
