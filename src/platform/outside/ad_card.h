#pragma once

#include "platform/outside/outside_screens.h"

namespace quillby {

class Label;
class Slider;

/// A full-screen house card, which both ad services show in place of an ad. One with a running time
/// counts down in real time and then leaves by itself; closing it earlier skips it.
class AdCard : public OutsideScreen {
 public:
  /// 0 for a card that only waits to be closed.
  float runningTime = 0;
  Ref<Label> countdown;
  Ref<Slider> progress;
  /// The viewer tapped the card itself.
  Event<> tapped;

  /// Puts up a card. Null while another screen covers the game.
  static AdCard* open(bool rewarded);
  [[nodiscard]] bool wasWatched() const;

  void onUpdate() override;

 private:
  [[nodiscard]] float secondsShown() const;

  int framesShown_ = 0;
};

}  // namespace quillby
