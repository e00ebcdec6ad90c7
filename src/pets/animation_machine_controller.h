#pragma once

#include "platform/platform.h"

namespace quillby {

class AudioPlayer;

/// Drives a pet figure that has an `Animator`, through the parameter "anim_tag": it idles, plays
/// its second idle about every twelve seconds, and casts when it is told to.
class AnimationMachineController : public Component {
 public:
  static constexpr int Pet_State0 = 0;
  static constexpr int Pet_State1 = 1;
  static constexpr int Pet_State2 = 2;

  int PetSoundId = 0;
  /// The level's player when left unset.
  Ref<AudioPlayer> ap;

  void onCreate() override { PetAnim = object().require<Animator>(); }
  void onStart() override { findPlayer(); }
  void onUpdate() override;

  void ChangePetAnim() { setTag(Pet_State2); }
  void ChangePetAnimIdel2() { setTag(Pet_State1); }
  void PlayPetFlySound();
  void PlayPetComeInSound();
  void PlayPetSound();

 private:
  void setTag(int tag);
  void findPlayer();

  Ref<Animator> PetAnim;
  float pet_state0_time = 0;
};

/// Passes the events of a pet's entrance on to the figure's controller.
class PlayPetSoundInGame : public Component {
 public:
  Ref<AnimationMachineController> AMC;

  void onStart() override { PlayPetComeInSound(); }
  void PlayPetComeInSound() { AMC->PlayPetComeInSound(); }
  void ChangePetAnim() { AMC->ChangePetAnim(); }
  void PlayPetFlySound() { AMC->PlayPetFlySound(); }
};

}  // namespace quillby
