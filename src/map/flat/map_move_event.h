#pragma once

#include "map/tap_watch.h"

namespace quillby {

/// Scrolls the flat map's board, which starts at the next level to play. It takes the presses that
/// land on the board or its buttons, so it rests while a panel covers them.
class MapMoveEvent : public Component {
 public:
  /// The board's lowest and highest place in the world.
  static constexpr float min_y = -43.9f;
  static constexpr float max_y = 1.9f;
  /// The same span in the units of the board's parent.
  static constexpr float kTravel = 5600;

  /// The parent of the level buttons.
  Ref<Object> map;

  void onStart() override { initMapPosition(); }
  void onUpdate() override;
  /// Keeps the end of a drag from pressing the button on which it began.
  bool onPointerDrag(Vec2 /*step*/) override { return tap_.hasStrayed(); }
  void initMapPosition();
  static void openUrl();

 private:
  void MobileUpdate();
  void DesktopUpdate();
  [[nodiscard]] bool owns(const Object* target) const;
  [[nodiscard]] float heightAfter(float pixels) const;
  void setHeight(float world);

  /// The pointer's height at the start of the current step.
  float pressbeginPoint = 0;
  bool pressed_ = false;
  TapWatch tap_;
};

}  // namespace quillby
