#pragma once

#include <functional>

#include "platform/scene/object.h"

namespace quillby {

class Tween;

/// Moves a panel in and out, in real time, together with every `DialogMotion` below it. The rest
/// place is where the object stands when it first moves.
class DialogMotion : public Component {
 public:
  enum class Style { Pop, Fade, FromTop, FromBottom, FromLeft, FromRight };

  explicit DialogMotion(Style how = Style::Pop, float wait = 0) : style(how), delay(wait) {}

  /// Shows the object and brings it to its rest place.
  void moveIn();
  /// Takes the object away, hides it, and then calls `done`.
  void moveOut(std::function<void()> done = {});
  /// Starts the motions below this one again from their beginning.
  void resetChildren();
  /// Shown, and not on its way out.
  [[nodiscard]] bool isIn() const;

  Style style;
  float delay;
  float inSeconds = 0.4f;
  float outSeconds = 0.2f;
  /// How far the sliding styles travel.
  float distance = 900;
  /// Moves in by itself whenever the object is shown.
  bool inOnEnable = false;

  void onEnable() override;

 private:
  void enter();
  void leave();
  Tween& travel(float to, float duration);
  void showProgress(float progress);

  Vec3 restPosition_{0};
  Vec3 restScale_{1};
  float progress_ = 1;
  int movement_ = 0;
  bool restKnown_ = false;
  bool leaving_ = false;
};

}  // namespace quillby
