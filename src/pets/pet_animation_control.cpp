/*
 * Runs a pet figure as a small state machine, stepped on one frame in six. The frame prefix tells
 * whether a state has just been entered: the first step in a state switches the frames, and later
 * steps wait for them to end and choose the next state. A cast may cut in at any time and leads
 * back to the first idle.
 */
#include "pets/pet_animation_control.h"

#include "data/audio_player.h"
#include "goals/winning_conditions.h"
#include "pets/skill_rules.h"

namespace quillby {
namespace {

using enum PetAnimaitonState;

constexpr int kFirstIdlePlays = 11;

}  // namespace

void PetAnimationControl::onStart() {
  // Pet_id counts from 1 and the sounds from 0, so "11" speaks with sound 10.
  PetSoundId = std::stoi(Pet_id) - 1;
  PetAnim = object().require<SpriteAnimation>();
  Pet_idle1_name = fmt::format("chongwu{}_idle1_", Pet_id);
  Pet_idle2_name = fmt::format("chongwu{}_idle2_", Pet_id);
  Pet_shifa_name = fmt::format("chongwu{}_shifa_", Pet_id);
  PetAnimState = Idle2;
}

void PetAnimationControl::onUpdate() {
  if (isPetTick()) {
    AnimationStateMachine(PetAnimState);
  }
}

void PetAnimationControl::AnimationStateMachine(PetAnimaitonState state) {
  if (state == Skill) {
    playSkillAnim();
  } else if (state == Idle2) {
    playIdle2Anim();
  } else {
    playIdle1Anim();
  }
}

void PetAnimationControl::playIdle1Anim() {
  if (PetAnim->prefix() != Pet_idle1_name) {
    PetAnim->setPrefix(Pet_idle1_name);
    return;
  }
  if (PetAnim->isPlaying()) {
    return;
  }
  // The count is cleared only when a second idle ends. A cast after 4 plays therefore leaves 7 to
  // go.
  if (idel_play_num < kFirstIdlePlays) {
    ++idel_play_num;
    PetAnim->play();
  } else {
    PetAnimState = Idle2;
  }
}

void PetAnimationControl::playIdle2Anim() {
  if (switchTo(Pet_idle2_name)) {
    return;
  }
  // This runs on each step, so the flag keeps the voice to once per second idle.
  if (ap && !std::exchange(PetSoundIsPlayed, true)) {
    speak();
  }
  if (!PetAnim->isPlaying()) {
    idel_play_num = 0;
    PetSoundIsPlayed = false;
    PetAnimState = Idle1;
  }
}

void PetAnimationControl::playSkillAnim() {
  // With wc set, the cast plays to its end. Without it, the state falls back to the first idle on
  // the step after the switch.
  if (!switchTo(Pet_shifa_name) && (!wc || !PetAnim->isPlaying())) {
    PetAnimState = Idle1;
  }
}

void PetAnimationControl::ChangePetAnim() {
  speak();
  // A second idle that is cut short must not silence the next.
  PetSoundIsPlayed = false;
  // Takes effect at the next step. If a cast is already showing, its frames run on without a
  // restart, though the voice sounds again.
  PetAnimState = Skill;
}

void PetAnimationControl::PlayPetFlySound() {
  if (ap) {
    ap->pet_fly.play_withoutGM(ap);
  }
}

bool PetAnimationControl::switchTo(const std::string& prefix) {
  if (PetAnim->prefix() == prefix) {
    return false;
  }
  PetAnim->setPrefix(prefix);
  PetAnim->play();
  return true;
}

void PetAnimationControl::speak() {
  if (ap && !(wc && wc->isPlayerWon())) {
    ap->PetSounds.at(PetSoundId).play_withoutGM(ap);
  }
}

}  // namespace quillby
