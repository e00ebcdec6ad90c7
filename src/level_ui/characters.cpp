/*
 * Runs the two figures as small state machines on top of their animators. Requests from outside
 * pass guards that compare them with the state being shown, and a poll every half second moves on
 * from an animation that has run out. The animator's state is the only record of what a figure is
 * doing.
 */
#include "level_ui/characters.h"

#include "engine/qvx_utils.h"
#include "goals/winning_conditions.h"
#include "level_ui/click.h"
#include "level_ui/game_ui_manager.h"

namespace quillby {
namespace {

constexpr float kCheckSeconds = 0.5f;
constexpr float kHitEffectSeconds = 0.6f;

}  // namespace

bool TopFigure::hasFinished(std::string_view state) const {
  // The name is tested too, because the time belongs to whatever state is playing. A value of 1
  // means one full pass.
  return shows(state) && animator->normalizedTime() >= 1;
}

bool TopFigure::switchTo(std::string_view state) {
  // Callers play their sound only on true, so repeating a request restarts neither animation nor
  // sound.
  if (shows(state)) {
    return false;
  }
  animator->play(state);
  return true;
}

Routine TopFigure::AmUpdate() {
  while (true) {
    // The wait comes first, and the end of an animation may be noticed up to half a second late.
    co_await seconds(kCheckSeconds);
    checkAnimation();
  }
}

void AnimationConterol::AnimationStateMachine(GirlAnimaitonState state) {
  switch (state) {
    case GirlAnimaitonState::Idle:
      return playIdleAnim();
    case GirlAnimaitonState::Win:
      return playWinAnim();
    case GirlAnimaitonState::WinOnec:
      return playJumpAnim();
    case GirlAnimaitonState::Fail:
      return playFailAnim();
  }
}

void AnimationConterol::playIdleAnim() {
  if (switchTo("idle")) {
    AudioPlayer::current->girl_idle.play();
  }
}

void AnimationConterol::playWinAnim() {
  if (switchTo("win")) {
    AudioPlayer::current->girl_happy.play();
  }
}

void AnimationConterol::playFailAnim() {
  if (switchTo("lose")) {
    AudioPlayer::current->girl_fail.play();
  }
}

void AnimationConterol::playJumpAnim() {
  // A jump never interrupts the cheer, and one asked for during a jump is ignored by `switchTo`.
  if (!shows("win")) {
    switchTo("jump");
  }
}

void AnimationConterol::checkJumpAnimState() {
  // Only a jump falls back to idle by itself; winning and losing stay until another state is asked
  // for.
  if (hasFinished("jump")) {
    playIdleAnim();
  }
}

void BearAnimationControl::AnimationStateMachine(BearAnimationState state) {
  if (!isLive()) {
    return;
  }
  switch (state) {
    case BearAnimationState::Idle:
      return playIdleAnim();
    case BearAnimationState::HIT:
      return playHitAnim();
    case BearAnimationState::ATTACK:
      return playAttackAnim();
    case BearAnimationState::DEAD:
      return playDeadAnim();
  }
}

void BearAnimationControl::playHitAnim() {
  // A hit that has run out is left for the next poll, which has to see it finished to choose
  // between falling and idling. A further hit in that gap shows nothing.
  if (shows("dead") || hasFinished("hit")) {
    return;
  }
  // The first hit of a series makes twice the splash.
  if (!shows("hit")) {
    spawnHitEffect();
  }
  // Played directly, since `switchTo` would refuse a hit that lands during another.
  animator->play("hit");
  spawnHitEffect();
  playClick(AudioPlayer::current->game_bearHit);
}

void BearAnimationControl::playAttackAnim() {
  // A fallen bear no longer attacks, but an attack may replace a hit that is still playing.
  if (!shows("dead") && switchTo("attack")) {
    AudioPlayer::current->game_bearAttack.play();
  }
}

void BearAnimationControl::playDeadAnim() {
  if (switchTo("dead")) {
    AudioPlayer::current->game_bearDead.play();
  }
}

void BearAnimationControl::checkHitStauts() {
  // An attack may cut the last hit short, so the bear can fall after either.
  if (hasFinished("hit") || hasFinished("attack")) {
    AnimationStateMachine(gum->wc->collectedAll ? BearAnimationState::DEAD
                                                : BearAnimationState::Idle);
  } else if (hasFinished("dead")) {
    // The bear is put away only after its fall has played to the end.
    gum->hideBearAndUI();
  }
}

void BearAnimationControl::spawnHitEffect() const {
  QVXUtils::spawn(QVXUtils::particlePoolName, hitBearEffect, object().position())
      .destroyAfter(kHitEffectSeconds);
}

}  // namespace quillby
