#include "engine/game_manager.h"
#include "goals/winning_conditions.h"
#include "level_ui/game_ui_manager.h"

namespace quillby {
namespace {

bool noneWanted(const std::vector<int>& counts) {
  return std::ranges::none_of(counts, [](int count) { return count > 0; });
}

}  // namespace

Routine WinningConditions::updateStatus() {
  SetTeasureGoal();
  const float period = checkSpeed;
  while (gm->gameState != GameState::GameOver) {
    refreshReadOuts();
    refreshGoals();
    co_await seconds(period);
  }
}

void WinningConditions::refreshReadOuts() {
  if (isTimerGame) {
    const float left = std::max(TimeGiven - timeKeeper, 0.f);
    gum->updateTimeLable(left);
    if (timeText) {
      timeText->text = fmt::format("{:g}", left);
    }
  }
  if (isMaxMovesGame && movesText) {
    movesText->setNumber(std::max(allowedMoves - gm->moves, 0));
  }
}

void WinningConditions::refreshGoals() {
  if (isGetTypesGame) {
    refreshColours();
  }
  if (isTreasureGame) {
    takeArrivals(treasureList, treasureGoal);
    treasureCollect = noneWanted(spawnTreasuerType);
  }
  if (isUpMonsterGame) {
    if (takeArrivals(upMonsterList, upMonsterGoal)) {
      noMoreType = LoseReason::UpMonster;
      endLevelIf(true);
    }
    upMonsterCollectAll = noneWanted(upMonsterCollected);
  }
  shadesCollect = isClearShadedGame && shadesRequiredNeed <= 0;
  isColorJellyCollect |= isColorJellyGame && needColorJelly <= 0;
  randomMonsterCollect |= isRandomMonsterGame && randomMonsterNeed <= 0;
  isLollipopCollect |= isLollipopGame && lollipopNeed <= 0;
  isChristmastreeCollect |= isChristmasTreeGame && christmasTreeRequiredNeed <= 0;
  isSpecialHVCollect |= isCollectSpecialHV && SpecialHVNeed <= 0;
  isSpecialBoomCollect |= isCollectSpecialBoom && SpecialBoomNeed <= 0;
  isSpecialRainbowCollect |= isCollectSpecialRainbow && SpecialRainbowNeed <= 0;
  isSilverCoinCollect |= isCollectSilverCoin && silverCoinNeed <= 0;
  isChocolateCollect |= isCollectChocolate && chocolateNeed <= 0;
}

void WinningConditions::refreshColours() {
  const bool monstersRemain = isRandomMonsterGame && randomMonsterNeed > 0;
  collectedAll = !monstersRemain && std::ranges::none_of(gm->slotList, [this](int slot) {
    return remaining(GoalKind::Colour, slot) > 0;
  });
  if (isAttackBearGame) {
    refreshBear();
  }
}

void WinningConditions::refreshBear() {
  int pieces = 0;
  for (const int slot : gm->slotList) {
    pieces += remaining(GoalKind::Colour, slot);
  }
  const auto life = static_cast<float>(pieces * gm->pieceTypes[piece_type::kNormal]->scorePerCube);
  if (std::exchange(initBearlife, false)) {
    totalbearlife = life;
  }
  gum->updateBearLife(totalbearlife, life);
  collectedAll |= life <= 0;
}

bool WinningConditions::takeArrivals(Pieces& pieces, const std::vector<Cell>& cells) {
  bool taken = false;
  for (const Cell goal : cells) {
    const auto found = std::ranges::find_if(pieces, [goal](const auto& piece) {
      return piece->isOnBoard() && piece->master->arrayRef == goal && !piece->master->isFalling &&
             !piece->markedForDestroy;
    });
    if (found != pieces.end()) {
      // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): it outlives its place here.
      const std::shared_ptr<GamePiece> piece = *found;
      piece->pd->onPieceDestroyed(*piece);
      piece->removePiece();
      std::erase(pieces, piece);
      gm->unsettle();
      taken = true;
    }
  }
  return taken;
}

int WinningConditions::remaining(GoalKind kind, int subtype) const {
  switch (kind) {
    case GoalKind::Colour:
      return numToGet.at(subtype) - gm->matchCount.at(subtype);
    case GoalKind::RandomMonster:
      return randomMonsterNeed;
    case GoalKind::Treasure:
      return spawnTreasuerType.at(subtype);
    case GoalKind::Shade:
      return shadesRequiredNeed;
    case GoalKind::Boss:
      return isBossDead ? 0 : 1;
    case GoalKind::UpMonster:
      return upMonsterCollected.at(subtype);
    case GoalKind::Lollipop:
      return lollipopNeed;
    case GoalKind::ChristmasTree:
      return christmasTreeRequiredNeed;
    case GoalKind::ColorJelly:
      return needColorJelly;
    case GoalKind::LinePiece:
      return SpecialHVNeed;
    case GoalKind::BombPiece:
      return SpecialBoomNeed;
    case GoalKind::RainbowPiece:
      return SpecialRainbowNeed;
    case GoalKind::SilverCoin:
      return silverCoinNeed;
    case GoalKind::Chocolate:
      return chocolateNeed;
  }
  return 0;
}

void WinningConditions::UpdateUICountLabel() {
  int index = 0;
  for (const GoalRow& row : gum->typeList) {
    gum->changeTopTargetTypeLable(index++, remaining(row.kind, row.subtype));
  }
}

}  // namespace quillby
