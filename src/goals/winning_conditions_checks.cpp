#include "engine/game_manager.h"
#include "goals/winning_conditions.h"
#include "level_ui/game_ui_manager.h"
#include "types/pieces/power_counters.h"

namespace quillby {

Routine WinningConditions::routineCheck() {
  const float period = checkSpeed;
  while (!isGameOver) {
    runEndChecks();
    co_await seconds(period);
  }
}

void WinningConditions::runEndChecks() {
  using Check = void (WinningConditions::*)();
  const std::pair<bool, Check> checks[] = {
      {isTimerGame, &WinningConditions::checkTime},
      {isMaxMovesGame, &WinningConditions::checkMoves},
      {isScoreGame && scoreEndsGame, &WinningConditions::checkScore},
      {isClearShadedGame && shadesEndsGame, &WinningConditions::checkShaded},
      {isGetTypesGame && typeEndsGame, &WinningConditions::checkNumsOfType},
      {isTreasureGame && treasureEndsGame, &WinningConditions::checkTreasures},
      {isChristmasTreeGame && christmasTreeEndsGame, &WinningConditions::checkChristmasTree},
      {isUpMonsterGame && upMonsterEndsGame, &WinningConditions::checkUpMonster},
      {isBossGame && bossEndGame, &WinningConditions::checkBoss},
      {isColorJellyGame && isColorJellyEnd, &WinningConditions::checkColorJelly},
      {isMultiCollectGame, &WinningConditions::checkMultiCollectGame},
  };
  for (const auto& [applies, check] : checks) {
    if (applies) {
      (this->*check)();
    }
  }
}

Routine WinningConditions::timer() {
  while (!isGameOver) {
    ++timeKeeper;
    co_await seconds(1);
  }
}

void WinningConditions::endLevelIf(bool condition) {
  // The ending needs the driver's loops, which do not run before the game has started.
  if (condition && !isGameOver && gm->gameState != GameState::GamePending) {
    start(gameOver());
  }
}

bool WinningConditions::isOutOfMoves() const {
  return isMaxMovesGame && gm->moves >= allowedMoves;
}

void WinningConditions::checkTime() {
  endLevelIf(timeKeeper >= TimeGiven);
}

void WinningConditions::checkMoves() {
  endedOnMoves_ = gm->moves >= allowedMoves && isBoardAtRest();
  GameOverWithOutSpecial |= endedOnMoves_;
  endLevelIf(endedOnMoves_);
}

void WinningConditions::checkScore() {
  const bool ends = gm->score > scoreToReach;
  GameOverWithOutSpecial |= ends;
  endLevelIf(ends);
}

void WinningConditions::checkShaded() {
  endLevelIf(shadesRequiredNeed <= 0);
}
void WinningConditions::checkNumsOfType() {
  endLevelIf(collectedAll);
}
void WinningConditions::checkTreasures() {
  endLevelIf(treasureCollect);
}
void WinningConditions::checkChristmasTree() {
  endLevelIf(christmasTreeRequiredNeed <= 0);
}
void WinningConditions::checkUpMonster() {
  endLevelIf(upMonsterCollectAll);
}
void WinningConditions::checkBoss() {
  endLevelIf(isBossDead);
}
void WinningConditions::checkColorJelly() {
  endLevelIf(needColorJelly <= 0);
}

void WinningConditions::checkMultiCollectGame() {
  endLevelIf(std::ranges::all_of(goalStates(),
                                 [](const GoalState& goal) { return !goal.enabled || goal.done; }));
}

void WinningConditions::CountDownBoomTriger() {
  noMoreType = LoseReason::CountDownBoom;
  endLevelIf(true);
}

auto WinningConditions::goalStates() const
    -> std::array<GoalState, static_cast<int>(GoalKind::Chocolate)> {
  return {{
      {isGetTypesGame, typesRequiredWin, collectedAll},
      {isRandomMonsterGame, randomMonsterRequiredWin, randomMonsterCollect},
      {isTreasureGame, treasureRequiredWin, treasureCollect},
      {isClearShadedGame, shadesRequiredWin, shadesCollect},
      {isBossGame, isBossRequiredWin, isBossDead},
      {isUpMonsterGame, upMonsterRequiredWin, upMonsterCollectAll},
      {isLollipopGame, LollipopRequiredWin, isLollipopCollect},
      {isChristmasTreeGame, christmasTreeRequiredWin, isChristmastreeCollect},
      {isColorJellyGame, isColorJellyRequiredWin, isColorJellyCollect},
      {isCollectSpecialHV, SpecialHVRequiredWin, isSpecialHVCollect},
      {isCollectSpecialBoom, SpecialBoomRequiredWin, isSpecialBoomCollect},
      {isCollectSpecialRainbow, SpecialRainbowRequiredWin, isSpecialRainbowCollect},
      {isCollectSilverCoin, SilverCoinRequiredWin, isSilverCoinCollect},
      {isCollectChocolate, ChocolateRequiredWin, isChocolateCollect},
  }};
}

bool WinningConditions::isPlayerWon() const {
  const auto isMissed = [](const GoalState& goal) {
    return goal.enabled && goal.required && !goal.done;
  };
  if (std::ranges::any_of(goalStates(), isMissed)) {
    return false;
  }
  return !isScoreGame || !scoreRequiredWin ||
         gm->score > std::min({scoreToReach, scoreMilestone2, scoreMilestone3});
}

bool WinningConditions::isBoardAtRest() const {
  // `canSwap` is off while a move, a booster or a freed monster is at work.
  return gm->canSwap && gm->isSettled() && !anyPowerRunning() && !gm->isSwapping() &&
         !gm->isReshuffling() && releaseMonsterNum.empty() &&
         std::ranges::none_of(gm->cells(), &Board::isMarked);
}

void WinningConditions::validateWinLose() {
  gum->showWinOrLose(isPlayerWon(), gm->score);
}

void WinningConditions::noBuyMoves() {
  awaitsResume_ = false;
  gm->gameState = GameState::GameOver;
  validateWinLose();
}

}  // namespace quillby
