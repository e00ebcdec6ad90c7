#pragma once

#include "platform/platform.h"

namespace quillby {

/// The boss's health bar: a slider on its own object, and a label that reads "left/full".
class BloodBar1 : public Component {
 public:
  /// Shows the two counts.
  void setBoolBarStatus();

  int current_count = 99;
  int total_count = 99;
  Ref<Label> blood_label;
};

/// A simpler health bar that needs no wiring: it draws itself at a place on the screen, and follows
/// its fields in every frame. Its object belongs in the interface.
class BloodBar : public Component {
 public:
  struct Skin {
    std::string groove = "bar_back";
    std::string fill = "bar_fill";
    TextStyle text{.size = 12, .outline = 1.5f};
  };

  void onCreate() override;
  void onUpdate() override;

  Skin theSkin;
  /// The share of the bar that is filled.
  float bloodValue = 0;
  /// The top left corner, in screen pixels.
  float positionX = 0;
  float positionY = 0;
  int current_count = 99;
  int total_count = 99;

 private:
  Ref<Sprite> fill_;
  Ref<Label> label_;
};

}  // namespace quillby
