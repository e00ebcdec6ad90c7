#pragma once

#include "platform/platform.h"

namespace quillby {

/// Grows its object from nothing, then lifts it and fades it away.
class ScaleMe : public Component {
 public:
  /// Shown once the object has grown; may be empty.
  Ref<ParticleSystem> particle;

  void onStart() override;
  void onCompete();
};

/// Moves what its object draws to another place in the drawing order.
class SetRenderQueue : public Component {
 public:
  /// The queue of everything that has no such component.
  static constexpr int kUsualQueue = 3000;

  int renderQueue = kUsualQueue;

  void onStart() override;
  void onDestroy() override { object().sortingOrder -= shift_; }

 private:
  int shift_ = 0;
};

/// Spins a halo clockwise, in game time.
class RotateGuangQuan : public Component {
 public:
  void onUpdate() override;
};

/// Hides its own object for a button or an animation's event.
class SelfHide : public Component {
 public:
  void Hide() { object().hide(); }
};

/// `SelfHide` under the name that animations' events use.
class SpritePropertyDi : public SelfHide {
 public:
  void hidegameobject() { Hide(); }
};

/// Lets a button play its own animation.
class ButtonAnimationPlay : public Component {
 public:
  void PlayButtonAnimation() { object().require<Animator>().play("ButtonAnimation"); }
};

}  // namespace quillby
