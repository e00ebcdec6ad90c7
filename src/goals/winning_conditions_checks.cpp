/*
 * Decides when a level ends and, separately, whether it is won. While the game runs, routineCheck
 * repeatedly passes through the end checks, and each asks endChecks for its own entry; a met one
 * starts gameOver through endLevelIf. Winning is judged by isWon, which weighs the goals the level
 * requires and the score. Both draw on kGoalFlags, the table that ties each goal kind to its
 * member flags. The rest tests tell whether the board is still moving, so that running out of
 * moves does not end a level in the middle of a cascade.
 */
#include "engine/game_manager.h"
#include "goals/winning_conditions.h"
#include "level_ui/game_ui_manager.h"
#include "types/pieces/power_counters.h"

namespace quillby {

Routine WinningConditions::routineCheck() {
  // Read once, so a later change of checkSpeed does not alter a loop that is already running.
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
  // The kind is used as an index, so the entries in endChecks must stay in the order of
  // EndCheckKind. They are worked out afresh for each check.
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
  // Noted before the ending can start, because settleLoss reads it to resume play when moves have
  // been given back in the meantime.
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

// Some entries follow the `done` argument, while others, such as the shades, the boss and the
// jelly, read the live members whatever is passed in. The score must be beaten, not just reached:
// with scoreToReach at 1000, 1000 points do not end the level and 1001 do.
auto WinningConditions::endChecks(const GoalsDone& done) const
    -> std::array<EndCheck, kEndCheckCount> {
  // Goals the level does not set are passed over, and whether a win requires a goal plays no part
  // here.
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
  // a period later; a treasure on its exit is counted then too, and so is one that falls onto it.
  // With no move left the level ends once its board rests, and goals once met stay met, so it ends
  // as it stands.
  const GoalsDone done = goalsDoneAtRest();
  // Having met the goals is not enough: with moves left and no end check due, the level simply
  // plays on.
  return isWon(done) && (isGameOver || isClimberEscaping() || isEndDue(done) || isOutOfMoves());
}

Routine WinningConditions::timer() {
  while (!isGameOver) {
    // Counts before it waits, so two and a half seconds after the start the clock has risen by
    // three.
    ++timeKeeper;
    co_await seconds(1);
  }
}

// Several checks may be met in one pass. gameOver sets isGameOver before its first wait, which
// keeps later ones from starting a second ending.
void WinningConditions::endLevelIf(bool condition) {
  // The ending needs the driver's loops, which do not run before the game has started.
  if (condition && !isGameOver && gm->gameState != GameState::GamePending) {
    start(gameOver());
  }
}

// The count runs upwards: with 20 allowed, the move that brings it to 20 is the last. This holds
// even while that move is still playing out, whereas hasPlayedOut also waits for the board.
bool WinningConditions::isOutOfMoves() const {
  return isMaxMovesGame && gm->moves >= allowedMoves;
}

bool WinningConditions::hasPlayedOut() const {
  return isOutOfMoves() && isBoardAtRest();
}

void WinningConditions::CountDownBoomTriger() {
  // Set before the ending starts, because settleLoss picks its offer by this reason.
  noMoreType = LoseReason::CountDownBoom;
  endLevelIf(true);
}

namespace {

/// Where each kind of goal keeps whether the level sets it, whether a win needs it, and whether it
/// is done, in kind order.
struct GoalFlags {
  bool WinningConditions::* enabled;
  bool WinningConditions::* required;
  bool WinningConditions::* done;
};

using WC = WinningConditions;
// More rows than the value of GoalKind::Chocolate would not compile, but too few would leave null
// member pointers for goalsDone to follow. A new goal therefore needs its enum value and its row
// together.
constexpr std::array<GoalFlags, static_cast<int>(GoalKind::Chocolate)> kGoalFlags{{
    {&WC::isGetTypesGame, &WC::typesRequiredWin, &WC::collectedAll},
    {&WC::isRandomMonsterGame, &WC::randomMonsterRequiredWin, &WC::randomMonsterCollect},
    {&WC::isTreasureGame, &WC::treasureRequiredWin, &WC::treasureCollect},
    {&WC::isClearShadedGame, &WC::shadesRequiredWin, &WC::shadesCollect},
    {&WC::isBossGame, &WC::isBossRequiredWin, &WC::isBossDead},
    {&WC::isUpMonsterGame, &WC::upMonsterRequiredWin, &WC::upMonsterCollectAll},
    {&WC::isLollipopGame, &WC::LollipopRequiredWin, &WC::isLollipopCollect},
    {&WC::isChristmasTreeGame, &WC::christmasTreeRequiredWin, &WC::isChristmastreeCollect},
    {&WC::isColorJellyGame, &WC::isColorJellyRequiredWin, &WC::isColorJellyCollect},
    {&WC::isCollectSpecialHV, &WC::SpecialHVRequiredWin, &WC::isSpecialHVCollect},
    {&WC::isCollectSpecialBoom, &WC::SpecialBoomRequiredWin, &WC::isSpecialBoomCollect},
    {&WC::isCollectSpecialRainbow, &WC::SpecialRainbowRequiredWin, &WC::isSpecialRainbowCollect},
    {&WC::isCollectSilverCoin, &WC::SilverCoinRequiredWin, &WC::isSilverCoinCollect},
    {&WC::isCollectChocolate, &WC::ChocolateRequiredWin, &WC::isChocolateCollect},
}};

}  // namespace

auto WinningConditions::goalsDone() const -> GoalsDone {
  GoalsDone done{};
  std::ranges::transform(kGoalFlags, done.begin(),
                         [this](const GoalFlags& goal) { return this->*goal.done; });
  return done;
}

void WinningConditions::setGoalsDone(const GoalsDone& done) {
  for (std::size_t kind = 0; kind < kGoalFlags.size(); ++kind) {
    this->*kGoalFlags.at(kind).done = done.at(kind);
  }
}

// Takes `done` from the caller and the other two flags from the level, so a forecast such as
// goalsDoneAtRest can be judged without writing to the members.
auto WinningConditions::goalStates(const GoalsDone& done) const
    -> std::array<GoalState, static_cast<int>(GoalKind::Chocolate)> {
  std::array<GoalState, static_cast<int>(GoalKind::Chocolate)> states{};
  for (std::size_t kind = 0; kind < states.size(); ++kind) {
    const GoalFlags& goal = kGoalFlags.at(kind);
    states.at(kind) = {this->*goal.enabled, this->*goal.required, done.at(kind)};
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
  // The score has no row in the table and is tested apart. The lowest of the three marks counts:
  // with 3000, 2000 and 5000, a score of 2001 is enough.
  return !isScoreGame || !scoreRequiredWin ||
         gm->score > std::min({scoreToReach, scoreMilestone2, scoreMilestone3});
}

// Stricter than isBoardStill. Once the level is won, finishPlay settles for the weaker test.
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

// The last step of every ending, won ones included: gameOver comes here after the bonus, and
// settleLoss when it has nothing to offer. The result is judged anew at this point.
void WinningConditions::noBuyMoves() {
  awaitsResume_ = false;
  gm->gameState = GameState::GameOver;
  validateWinLose();
}

}  // namespace quillby
