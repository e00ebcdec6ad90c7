/*
 * Steps the figure between its idles and its cast by reading and writing one animator parameter at
 * each pet tick. Other code starts a cast by setting that parameter, and onUpdate brings the
 * figure back to the first idle. The sounds are skipped while no player has been found.
 */
#include "pets/animation_machine_controller.h"

#include "data/audio_player.h"
#include "engine/qvx_utils.h"
#include "goals/winning_conditions.h"
#include "pets/skill_rules.h"

namespace quillby {
namespace {

constexpr const char* kTag = "anim_tag";
/// Only one frame in six is counted towards this.
constexpr float kIdleSeconds = 2;

}  // namespace

void AnimationMachineController::onUpdate() {
  if (!isPetTick()) {
    return;
  }
  const int tag = PetAnim->getInteger(kTag);
  if (tag == Pet_State0) {
    pet_state0_time += Time::delta();
    if (pet_state0_time >= kIdleSeconds) {
      setTag(Pet_State1);
    }
  } else if ((tag != Pet_State1 && tag != Pet_State2) || PetAnim->normalizedTime() >= 1) {
    // Reached when the second idle or the cast has played through once, and at once for an unknown
    // tag.
    setTag(Pet_State0);
    if (tag == Pet_State1) {
      // Only the second idle restarts the count; a cast keeps the idle time gathered before it.
      pet_state0_time = 0;
    }
  }
}

void AnimationMachineController::setTag(int tag) {
  PetAnim->setInteger(kTag, tag);
}

void AnimationMachineController::findPlayer() {
  if (!ap && QVXUtils::gm) {
    ap = AudioPlayer::current;
  }
}

void AnimationMachineController::PlayPetFlySound() {
  if (ap) {
    ap->pet_fly.play_withoutGM(ap);
  }
}

void AnimationMachineController::PlayPetComeInSound() {
  findPlayer();
  if (ap) {
    ap->pet_comeIn.play_withoutGM(ap);
  }
}

void AnimationMachineController::PlayPetSound() {
  if (ap && !(QVXUtils::wc && QVXUtils::wc->isPlayerWon())) {
    ap->PetSounds.at(PetSoundId).play_withoutGM(ap);
  }
}

}  // namespace quillby
