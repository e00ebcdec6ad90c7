/*
 * Keeps the level's monster lists and counters in step with what happens to the monsters on the
 * board. Creation enlists a piece or panel in the shared `WinningConditions`, and hits or
 * destruction lower the counters there. The two panels use their durability differently: for the
 * roaming monster it is a state of health, for a cage branch it is an index into the per-monster
 * lists. Changes that may set the board moving again end in `unsettle`.
 */
#include "goals/monsters.h"

#include "level_ui/game_ui_manager.h"
#include "types/kind_support.h"

namespace quillby {
namespace {

constexpr int kStunMoves = 2;

constexpr PanelRules blocking(bool isFillable) {
  return {.allowsGravity = false,
          .isMatchable = false,
          .isSwitchable = false,
          .isDestructible = false,
          .isStealable = false,
          .isFillable = isFillable,
          .isSolid = true};
}

}  // namespace

void MoveUpMonster::onPieceCreated(GamePiece& gp) {
  kinds::enlist(QVXUtils::wc->upMonsterList, gp.shared_from_this());
}

void MoveUpMonster::onPieceGone(GamePiece& gp) {
  std::erase(QVXUtils::wc->upMonsterList, gp.shared_from_this());
}

// All three destruction callbacks end here. Without a `waittime` the piece effect is left out, but
// the goal is still counted and the fly-up starts with no delay.
void MoveUpMonster::collect(GamePiece& gp, std::optional<float> waittime) {
  WinningConditions& wc = *QVXUtils::wc;
  const Board& cell = *gp.master;
  // One that has come to rest on a goal has escaped, whatever becomes of it there.
  if (!cell.isFalling && std::ranges::count(wc.upMonsterGoal, cell.arrayRef) > 0) {
    return;
  }
  if (waittime) {
    gm().playPieceEffect(cell.arrayRef);
  }
  if (wc.isUpMonsterGame && gp.slotNum < std::ssize(wc.upMonsterCollected)) {
    --wc.upMonsterCollected[gp.slotNum];
    gm().PieceFlyup(GoalKind::UpMonster, gp.viewPosition(), gp.slotNum, waittime.value_or(0));
    ++gm().gum->typeCurrentCount;
  }
  gm().unsettle();
}

Routine MoveUpMonster::forceMove(Board* board) {
  co_await seconds(gm().gravityDelayTime + gm().gravityDropSpeed + gm().matchCheckSpeed +
                   gm().gameUpdateSpeed);
  // By now another piece may be here, and swapping that could set off a combination.
  const Board* above = board->top;
  // The top row has no cell above. Of two stacked climbers the lower one stays put, since swapping
  // them would change nothing.
  if (board->holds(piece_type::kMoveUpMonster) && above != nullptr &&
      !above->holds(piece_type::kMoveUpMonster)) {
    gm().ForceDraggedFromHere(board->arrayRef, above->arrayRef);
  }
}

RandomMonsterPanel::RandomMonsterPanel() : RuledPanel(blocking(true)) {}

void RandomMonsterPanel::onPanelCreate(BoardPanel& bp) {
  // The stun counter is added only for a newly listed monster, because `gotHit` finds a monster's
  // counter by its position in the list.
  if (kinds::enlist(QVXUtils::wc->randomMosnsterList, &bp)) {
    QVXUtils::wc->randomMonsterMove.push_back(0);
  }
}

void RandomMonsterPanel::onPanelDestroy(BoardPanel& bp) {
  QVXUtils::wc->forgetRandomMonster(bp);
}

bool RandomMonsterPanel::gotHit(BoardPanel& bp) {
  WinningConditions& wc = *QVXUtils::wc;
  if (bp.durability() == kHealthy) {
    const auto listed = std::ranges::find(wc.randomMosnsterList, &bp);
    // The monster must still be listed here; if it were not, the index would equal the list's size
    // and `at` would throw.
    wc.randomMonsterMove.at(listed - wc.randomMosnsterList.begin()) = kStunMoves;
    bp.durability() = kWounded;
    playAudioVisuals(bp);
    return true;
  }

  --wc.randomMonsterNeed;
  bp.durability() = 0;
  gm().animScript->doAnim(animType::RANDOMMONSTERDEAD, bp.master->arrayRef);
  if (wc.isRandomMonsterGame) {
    kinds::collect(GoalKind::RandomMonster, bp.master->position());
  }
  // Must remove the monster and its counter together, or the later monsters would read each
  // other's counters.
  wc.forgetRandomMonster(bp);
  gm().unsettle();
  return true;
}

void RandomMonsterPanel::playAudioVisuals(BoardPanel& bp) {
  gm().audioScript->randomMonster_move.play();
  gm().animScript->doAnim(animType::ICEHIT, bp.master->arrayRef);
}

SnowMonsterPanel::SnowMonsterPanel() : RuledPanel(blocking(false)) {}

void SnowMonsterPanel::onPanelCreate(BoardPanel& bp) {
  kinds::enlist(QVXUtils::wc->SnowPanelList, &bp);
}

bool SnowMonsterPanel::gotHit(BoardPanel& bp) {
  WinningConditions& wc = *QVXUtils::wc;
  const int id = bp.durability();
  int& branchesLeft = wc.snowMonsterBlood.at(id);
  // Only a branch's first hit finds it in the list, so hitting a broken branch again cannot lower
  // the count twice. From a count of 4, three branches bring it to 1 and the fourth calls
  // `SnowMonsterFreedom`.
  if (std::erase(wc.SnowPanelList, &bp) > 0) {
    bp.frontPanel()->hide();
    playAudioVisuals(bp);
    wc.snowNoActiveList[id].push_back(&bp);
    wc.SnowMonsterApplaud(id);
    // The count stays at 1 until the monster opens its cage.
    if (branchesLeft > 1) {
      --branchesLeft;
    } else {
      wc.SnowMonsterFreedom(id);
    }
    return false;
  }
  // A broken branch absorbs hits while its monster's count is above 0; after that, the next hit
  // clears it.
  if (branchesLeft > 0) {
    return false;
  }
  bp.durability() = 0;
  gm().unsettle();
  return true;
}

void SnowMonsterPanel::playAudioVisuals(BoardPanel& /*bp*/) {
  gm().audioScript->rockPanelHitFx.play();
  gm().unsettle();
}

}  // namespace quillby
