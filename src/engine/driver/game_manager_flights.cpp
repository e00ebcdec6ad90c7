/*
 * Flies a copy of a collected piece from the board to its goal slot, or to the bear in that kind
 * of game. PieceFlyup picks the sprite and path, FlyAnimation waits and moves the copy, and
 * playHitAnimation refreshes the counts and releases the copy on arrival.
 */
#include "engine/game_manager.h"
#include "goals/winning_conditions.h"
#include "level_ui/game_ui_manager.h"

namespace quillby {
namespace {

constexpr float kFlightSeconds = 0.9f;
/// How far a flight swings up and to the right, in the interface's world units.
constexpr float kSwing = 0.4f;
constexpr int kFlightOrder = 8;
constexpr float kBumpSeconds = 0.2f;
constexpr float kBump = 0.1f;

}  // namespace

std::string GameManager::getFlyUpPieceSprite(GoalKind typenum, int soltNum) const {
  return gum->goalIcon(typenum, soltNum);
}

void GameManager::PieceFlyup(GoalKind pieceType, Vec3 currentPiecePos, int soltNum,
                             float waittime) {
  const bool atBear = QVXUtils::wc->isAttackBearGame;
  if (atBear && gameState == GameState::GameFinalizing) {
    return;
  }
  const std::string sprite = getFlyUpPieceSprite(pieceType, soltNum);
  const Ref<Object> slot = gum->getSlotUIPostion(sprite);
  if (!slot) {
    return;
  }
  const Vec3 from = betweenLayers(currentPiecePos, Layer::World, Layer::Interface);
  Object& copy =
      QVXUtils::spawn(QVXUtils::piecePoolName, flyupSprite, from, gum->TargetBackGroup.get());
  copy.setScale(1);
  copy.sortingOrder = kFlightOrder;
  copy.require<Sprite>().set(sprite);

  // A slot that reports the origin counts as not placed yet, and topTargetPos stands in for it.
  // The path's middle is held inside the bounds: from x = 1 it would swing to 1.4, but a right
  // bound at 1.2 stops it there.
  Vec3 to = slot->position() != Vec3{0} ? slot->position() : topTargetPos->position();
  to = atBear ? gum->BearPos->position() : to;
  const Vec3 middle{std::min(from.x + kSwing, bound_right->position().x),
                    std::min(from.y + kSwing, bound_top->position().y), from.z};
  start(FlyAnimation(copy, {from, middle, to}, waittime, slot));
}

// The path and references are taken by value, because the coroutine goes on after PieceFlyup has
// returned and its locals are gone.
Routine GameManager::FlyAnimation(Ref<Object> go, std::vector<Vec3> movepath, float waittime,
                                  Ref<Object> slot) {
  co_await seconds(waittime);
  tween::moveAlong(*go, std::move(movepath), kFlightSeconds)
      .ease(Ease::InOutSine)
      .onDone(*this, [this, go, slot] { playHitAnimation(go, slot); });
  tween::rotate(*go, 360, kFlightSeconds);
  co_await seconds(kFlightSeconds);
  if (!QVXUtils::wc->isAttackBearGame) {
    audioScript->piece_get.play_withoutGM(audioScript);
  }
}

void GameManager::playHitAnimation(Ref<Object> go, const Ref<Object>& slot) const {
  QVXUtils::wc->UpdateUICountLabel();
  if (QVXUtils::wc->isAttackBearGame) {
    gum->makeBearAnimationHit();
  } else {
    // The resting scale is worked out from the number of slots, not read from the slot, so bumps
    // that overlap cannot add up.
    const float rest = GameUIManager::slotScale(gum->grouplist.size());
    tween::scale(*slot, rest + kBump, kBumpSeconds);
    tween::scale(*slot, rest, kBumpSeconds).delay(kBumpSeconds);
  }
  QVXUtils::release(go);
}

}  // namespace quillby
