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
  const EndCheck check = endChecks(goalsDone())[static_cast<std::size_t>(kind)];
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

auto WinningConditions::endChecks(const GoalsDone& done) const
    -> std::array<EndCheck, kEndCheckCount> {
  const bool allGoalsDone = std::ranges::all_of(
      goalStates(done), [](const GoalState& goal) { return !goal.enabled || goal.done; });
  const auto isDone = [&done](GoalKind kind) { return done.at(kindIndex(kind)); };
  return {{
      {.met = isOutOfTime()},
      {.met = hasPlayedOut(), .withoutSpecials = true},
      {.met = isScoreGame && scoreEndsGame && gm->score > scoreToReach, .withoutSpecials = true},
      {.met = isClearShadedGame && shadesEndsGame && shadesRequiredNeed <= 0},
      {.met = isGetTypesGame && typeEndsGame && isDone(GoalKind::Colour)},
      {.met = isTreasureGame && treasureEndsGame && isDone(GoalKind::Treasure)},
      {.met = isChristmasTreeGame && christmasTreeEndsGame && christmasTreeRequiredNeed <= 0},
      {.met = isUpMonsterGame && upMonsterEndsGame && isDone(GoalKind::UpMonster)},
      {.met = isBossGame && bossEndGame && isBossDead},
      {.met = isColorJellyGame && isColorJellyEnd && needColorJelly <= 0},
      {.met = isMultiCollectGame && allGoalsDone},
  }};
}

bool WinningConditions::isEndDue(const GoalsDone& done) const {
  return !isGameOver && gm->gameState == GameState::GameActive &&
         std::ranges::any_of(endChecks(done), &EndCheck::met);
}

bool WinningConditions::isWonAsItStands() const {
  if (gm->gameState == GameState::GameOver) {
    return isGameOver && isPlayerWon();
  }
  // A match counts its pieces as it scores, and the refresh that marks its goal done follows up to
  // a period later; a treasure on its exit is counted then too.
  // With no move left the level ends once its board rests, and goals once met stay met, so it ends
  // as it stands.
  const GoalsDone done = goalsDoneOnRefresh();
  return isWon(done) && (isGameOver || isClimberEscaping() || isEndDue(done) || isOutOfMoves());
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

namespace {

/// Each kind's done flag, in kind order.
constexpr std::array<bool WinningConditions::*, static_cast<int>(GoalKind::Chocolate)> kDoneFlags{
    &WinningConditions::collectedAll,         &WinningConditions::randomMonsterCollect,
    &WinningConditions::treasureCollect,      &WinningConditions::shadesCollect,
    &WinningConditions::isBossDead,           &WinningConditions::upMonsterCollectAll,
    &WinningConditions::isLollipopCollect,    &WinningConditions::isChristmastreeCollect,
    &WinningConditions::isColorJellyCollect,  &WinningConditions::isSpecialHVCollect,
    &WinningConditions::isSpecialBoomCollect, &WinningConditions::isSpecialRainbowCollect,
    &WinningConditions::isSilverCoinCollect,  &WinningConditions::isChocolateCollect,
};

}  // namespace

auto WinningConditions::goalsDone() const -> GoalsDone {
  GoalsDone done{};
  std::ranges::transform(kDoneFlags, done.begin(), [this](auto flag) { return this->*flag; });
  return done;
}

void WinningConditions::setGoalsDone(const GoalsDone& done) {
  for (std::size_t kind = 0; kind < kDoneFlags.size(); ++kind) {
    this->*kDoneFlags.at(kind) = done.at(kind);
  }
}

auto WinningConditions::goalStates(const GoalsDone& done) const
    -> std::array<GoalState, static_cast<int>(GoalKind::Chocolate)> {
  const std::array<std::pair<bool, bool>, static_cast<int>(GoalKind::Chocolate)> goals{{
      {isGetTypesGame, typesRequiredWin},
      {isRandomMonsterGame, randomMonsterRequiredWin},
      {isTreasureGame, treasureRequiredWin},
      {isClearShadedGame, shadesRequiredWin},
      {isBossGame, isBossRequiredWin},
      {isUpMonsterGame, upMonsterRequiredWin},
      {isLollipopGame, LollipopRequiredWin},
      {isChristmasTreeGame, christmasTreeRequiredWin},
      {isColorJellyGame, isColorJellyRequiredWin},
      {isCollectSpecialHV, SpecialHVRequiredWin},
      {isCollectSpecialBoom, SpecialBoomRequiredWin},
      {isCollectSpecialRainbow, SpecialRainbowRequiredWin},
      {isCollectSilverCoin, SilverCoinRequiredWin},
      {isCollectChocolate, ChocolateRequiredWin},
  }};
  std::array<GoalState, static_cast<int>(GoalKind::Chocolate)> states{};
  for (std::size_t kind = 0; kind < states.size(); ++kind) {
    states.at(kind) = {goals.at(kind).first, goals.at(kind).second, done.at(kind)};
  }
  return states;
}

bool WinningConditions::isPlayerWon() const {
  return isWon(goalsDone());
}

bool WinningConditions::isWon(const GoalsDone& done) const {
  const auto isMissed = [](const GoalState& goal) {
    return goal.enabled && goal.required && !goal.done;
  };
  if (std::ranges::any_of(goalStates(done), isMissed)) {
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
