#pragma once

#include "platform/platform.h"

namespace quillby {

class GameUIManager;

enum class GirlAnimaitonState { Idle, Win, WinOnec, Fail };
enum class BearAnimationState { Idle, HIT, ATTACK, DEAD };

/// A figure above the board that shows one of its animations at a time, and looks twice a second
/// whether that has run out.
class TopFigure : public Component {
 public:
  Ref<Animator> animator;

  void onStart() override { start(AmUpdate()); }

 protected:
  virtual void checkAnimation() = 0;
  [[nodiscard]] bool shows(std::string_view state) const { return animator->state() == state; }
  [[nodiscard]] bool hasFinished(std::string_view state) const;
  /// Plays the state unless it is shown already, and tells whether it did.
  bool switchTo(std::string_view state);

 private:
  Routine AmUpdate();
};

/// The heroine, who jumps for every goal item and cheers a win.
class AnimationConterol : public TopFigure {
 public:
  void AnimationStateMachine(GirlAnimaitonState state);
  void playIdleAnim();
  void playWinAnim();
  void playFailAnim();
  void playJumpAnim();
  void checkJumpAnimState();

 private:
  void checkAnimation() override { checkJumpAnimState(); }
};

/// The bear, who flinches at every goal item, throws ice, and falls when the goals are met.
class BearAnimationControl : public TopFigure {
 public:
  Ref<GameUIManager> gum;
  Template hitBearEffect;

  void AnimationStateMachine(BearAnimationState state);
  void playIdleAnim() { switchTo("idle"); }
  void playHitAnim();
  void playAttackAnim();
  void playDeadAnim();
  void checkHitStauts();

 private:
  void checkAnimation() override { checkHitStauts(); }
  void spawnHitEffect() const;
};

}  // namespace quillby
