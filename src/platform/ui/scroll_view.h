#pragma once

#include "platform/scene/collider.h"

namespace quillby {

/// Shows and hits what is under its object only inside a rectangle round it.
class ClipArea : public Component {
 public:
  explicit ClipArea(Vec2 area) : size(area) {}

  Vec2 size;
};

/// A clipped window onto content that is dragged, flung or wheeled along one axis. The content's
/// origin starts at the window's top (or left) edge, and the content runs down (or right) from it.
class ScrollView : public ClipArea {
 public:
  using ClipArea::ClipArea;

  /// Moves the content so that `distance` of it lies before the window.
  void scrollTo(float distance);
  [[nodiscard]] float offset() const { return offset_; }

  Ref<Object> content;
  float contentLength = 0;
  bool horizontal = false;

  void onCreate() override;
  void onUpdate() override;
  bool onPointerDrag(Vec2 step) override;

 private:
  float offset_ = 0;
  float velocity_ = 0;
  float pulled_ = 0;
};

}  // namespace quillby
