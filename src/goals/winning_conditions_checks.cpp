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
  static constexpr std::array<Check, kEndCheckCount> kChecks{
      &WinningConditions::checkTime,
      &WinningConditions::checkMoves,
      &WinningConditions::checkScore,
      &WinningConditions::checkShaded,
      &WinningConditions::checkNumsOfType,
      &WinningConditions::checkTreasures,
      &WinningConditions::checkChristmasTree,
      &WinningConditions::checkUpMonster,
      &WinningConditions::checkBoss,
      &WinningConditions::checkColorJelly,
      &WinningConditions::checkMultiCollectGame,
  };
  for (const Check check : kChecks) {
    (this->*check)();
  }
}

void WinningConditions::applyEndCheck(EndCheckKind kind) {
  const EndCheck check = endChecks()[static_cast<std::size_t>(kind)];
  if (check.met) {
    // Also when an earlier check has started the ending already.
    GameOverWithOutSpecial |= check.withoutSpecials;
    endLevelIf(true);
  }
}

void WinningConditions::checkTime() {
  applyEndCheck(EndCheckKind::Time);
}
void WinningConditions::checkMoves() {
  endedOnMoves_ = hasPlayedOut();
  applyEndCheck(EndCheckKind::Moves);
}
void WinningConditions::checkScore() {
  applyEndCheck(EndCheckKind::Score);
}
void WinningConditions::checkShaded() {
  applyEndCheck(EndCheckKind::Shaded);
}
void WinningConditions::checkNumsOfType() {
  applyEndCheck(EndCheckKind::Types);
}
void WinningConditions::checkTreasures() {
  applyEndCheck(EndCheckKind::Treasures);
}
void WinningConditions::checkChristmasTree() {
  applyEndCheck(EndCheckKind::ChristmasTree);
}
void WinningConditions::checkUpMonster() {
  applyEndCheck(EndCheckKind::UpMonster);
}
void WinningConditions::checkBoss() {
  applyEndCheck(EndCheckKind::Boss);
}
void WinningConditions::checkColorJelly() {
  applyEndCheck(EndCheckKind::ColorJelly);
}
void WinningConditions::checkMultiCollectGame() {
  applyEndCheck(EndCheckKind::MultiCollect);
}

auto WinningConditions::endChecks() const -> std::array<EndCheck, kEndCheckCount> {
  const bool allGoalsDone = std::ranges::all_of(
      goalStates(), [](const GoalState& goal) { return !goal.enabled || goal.done; });
  return {{
      {.met = isOutOfTime()},
      {.met = hasPlayedOut(), .withoutSpecials = true},
      {.met = isScoreGame && scoreEndsGame && gm->score > scoreToReach, .withoutSpecials = true},
      {.met = isClearShadedGame && shadesEndsGame && shadesRequiredNeed <= 0},
      {.met = isGetTypesGame && typeEndsGame && collectedAll},
      {.met = isTreasureGame && treasureEndsGame && treasureCollect},
      {.met = isChristmasTreeGame && christmasTreeEndsGame && christmasTreeRequiredNeed <= 0},
      {.met = isUpMonsterGame && upMonsterEndsGame && upMonsterCollectAll},
      {.met = isBossGame && bossEndGame && isBossDead},
      {.met = isColorJellyGame && isColorJellyEnd && needColorJelly <= 0},
      {.met = isMultiCollectGame && allGoalsDone},
  }};
}

bool WinningConditions::isEndDue() const {
  return !isGameOver && gm->gameState == GameState::GameActive &&
         std::ranges::any_of(endChecks(), &EndCheck::met);
}

bool WinningConditions::isWonAsItStands() {
  // A match counts its pieces as it scores, and the refresh follows up to a period later.
  if (gm->gameState != GameState::GameOver) {
    refreshGoals();
  }
  return isPlayerWon() && (isGameOver || isEndDue());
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

bool WinningConditions::hasPlayedOut() const {
  return isOutOfMoves() && isBoardAtRest();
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
  return isBoardStill() && !anyPowerRunning();
}

bool WinningConditions::isBoardStill() const {
  // `canSwap` is off while a move, a booster or a freed monster is at work.
  return gm->canSwap && gm->isSettled() && !anyPowerAtWork() && !gm->isSwapping() &&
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
