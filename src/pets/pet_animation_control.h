#pragma once

#include "platform/platform.h"

namespace quillby {

class AudioPlayer;
class WinningConditions;

enum class PetAnimaitonState { Idle1, Idle2, Skill };

/// Drives a pet figure that is made of sprite frames: the second idle with the pet's voice, then
/// the first idle eleven times, and so on until a cast comes between.
class PetAnimationControl : public Component {
 public:
  /// Unset in menus.
  Ref<WinningConditions> wc;
  /// The pet's number, "1" to "11".
  std::string Pet_id;
  Ref<AudioPlayer> ap;
  PetAnimaitonState PetAnimState = PetAnimaitonState::Idle2;

  void onStart() override;
  void onUpdate() override;

  void AnimationStateMachine(PetAnimaitonState state);
  void playIdle1Anim();
  void playIdle2Anim();
  void playSkillAnim();

  void ChangePetAnim();
  void ChangePetAnimIdel2() { PetAnimState = PetAnimaitonState::Idle2; }
  void PlayPetFlySound();

 private:
  /// Plays the frames unless they are the ones shown, and tells whether it did.
  bool switchTo(const std::string& prefix);
  void speak();

  Ref<SpriteAnimation> PetAnim;
  std::string Pet_idle1_name;
  std::string Pet_idle2_name;
  std::string Pet_shifa_name;
  int idel_play_num = 0;
  bool PetSoundIsPlayed = false;
  int PetSoundId = 0;
};

}  // namespace quillby
