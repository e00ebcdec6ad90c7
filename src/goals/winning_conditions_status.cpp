/*
 * Tracks how far the level's goals have come and shows it. updateStatus repeats until the game is
 * over: it refreshes the read-outs, takes pieces off their exits and stores which goals are done.
 * Whether a treasure counts as taken is decided by arrivals, for pieces already on an exit, or by
 * landings, which adds those that will fall onto one. The need counters are shared state that
 * remaining reads for the labels and the item count.
 */
#include "engine/game_manager.h"
#include "goals/winning_conditions.h"
#include "level_ui/game_ui_manager.h"

namespace quillby {
namespace {

// Zero and negative counts are both satisfied, and an empty list wants nothing.
bool noneWanted(const std::vector<int>& counts) {
  return std::ranges::none_of(counts, [](int count) { return count > 0; });
}

}  // namespace

Routine WinningConditions::updateStatus() {
  SetTeasureGoal();
  // The period is read once, so a later change of checkSpeed does not reach a running loop.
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

// A type outside the list is ignored, so it can never satisfy a goal.
void WinningConditions::countTreasure(std::vector<int>& wanted, int type) {
  if (type >= 0 && type < std::ssize(wanted)) {
    --wanted[type];
  }
}

void WinningConditions::refreshGoals() {
  if (isGetTypesGame && isAttackBearGame) {
    showBearLife();
  }
  if (isTreasureGame) {
    takeArrivals(treasureList, treasureGoal);
  }
  if (isUpMonsterGame && takeArrivals(upMonsterList, upMonsterGoal)) {
    // The reason is set before endLevelIf is called, so that it is in place when the level ends.
    noMoreType = LoseReason::UpMonster;
    endLevelIf(true);
  }
  // Nothing rests on an exit any more.
  setGoalsDone(goalsDoneOnRefresh());
}

auto WinningConditions::goalsDoneOnRefresh() const -> GoalsDone {
  return goalsDoneTaking(arrivals(treasureList, treasureGoal));
}

// Unlike goalsDoneOnRefresh, this also counts treasures that still have to fall onto an exit.
auto WinningConditions::goalsDoneAtRest() const -> GoalsDone {
  return goalsDoneTaking(landings(treasureList, treasureGoal));
}

auto WinningConditions::goalsDoneTaking(const Pieces& treasuresTaken) const -> GoalsDone {
  GoalsDone done = goalsDone();
  const auto set = [&done](GoalKind kind, bool value) { done.at(kindIndex(kind)) = value; };
  // These stay done once they are.
  const auto keep = [&done](GoalKind kind, bool value) { done.at(kindIndex(kind)) |= value; };
  if (isGetTypesGame) {
    set(GoalKind::Colour, areColoursCollected());
  }
  if (isTreasureGame) {
    // Each treasure taken off its exit counts itself, as it does when it is destroyed.
    std::vector<int> wanted = spawnTreasuerType;
    // Works on a copy, so asking does not use up the real counts. With {2, 0} wanted and one
    // treasure of type 0 taken, the copy becomes {1, 0} and the goal stays open.
    for (const auto& treasure : treasuresTaken) {
      countTreasure(wanted, treasure->slotNum);
    }
    set(GoalKind::Treasure, noneWanted(wanted));
  }
  if (isUpMonsterGame) {
    // A climber at the top has escaped and counts for nothing.
    set(GoalKind::UpMonster, noneWanted(upMonsterCollected));
  }
  set(GoalKind::Shade, isClearShadedGame && shadesRequiredNeed <= 0);
  keep(GoalKind::ColorJelly, isColorJellyGame && needColorJelly <= 0);
  keep(GoalKind::RandomMonster, isRandomMonsterGame && randomMonsterNeed <= 0);
  keep(GoalKind::Lollipop, isLollipopGame && lollipopNeed <= 0);
  keep(GoalKind::ChristmasTree, isChristmasTreeGame && christmasTreeRequiredNeed <= 0);
  keep(GoalKind::LinePiece, isCollectSpecialHV && SpecialHVNeed <= 0);
  keep(GoalKind::BombPiece, isCollectSpecialBoom && SpecialBoomNeed <= 0);
  keep(GoalKind::RainbowPiece, isCollectSpecialRainbow && SpecialRainbowNeed <= 0);
  keep(GoalKind::SilverCoin, isCollectSilverCoin && silverCoinNeed <= 0);
  keep(GoalKind::Chocolate, isCollectChocolate && chocolateNeed <= 0);
  return done;
}

bool WinningConditions::isClimberEscaping() const {
  return isUpMonsterGame && !isGameOver && gm->gameState != GameState::GamePending &&
         !arrivals(upMonsterList, upMonsterGoal).empty();
}

bool WinningConditions::isTreasureWaiting() const {
  return isTreasureGame && !arrivals(treasureList, treasureGoal).empty();
}

// Monsters still needed hold back the colour goal even when no colour is short, but a bear without
// life completes it regardless.
bool WinningConditions::areColoursCollected() const {
  const bool monstersRemain = isRandomMonsterGame && randomMonsterNeed > 0;
  const bool collected = !monstersRemain && std::ranges::none_of(gm->slotList, [this](int slot) {
    return remaining(GoalKind::Colour, slot) > 0;
  });
  return collected || (isAttackBearGame && bearLife() <= 0);
}

float WinningConditions::bearLife() const {
  int pieces = 0;
  for (const int slot : gm->slotList) {
    pieces += remaining(GoalKind::Colour, slot);
  }
  // With 4 and 6 pieces remaining and 10 points per cube, the life is 100.
  return static_cast<float>(pieces * gm->pieceTypes[piece_type::kNormal]->scorePerCube);
}

void WinningConditions::showBearLife() {
  const float life = bearLife();
  // Only the first call stores the total, against which later values are shown; the exchange
  // clears the flag in the same step.
  if (std::exchange(initBearlife, false)) {
    totalbearlife = life;
  }
  gum->updateBearLife(totalbearlife, life);
}

auto WinningConditions::arrivals(const Pieces& pieces, const std::vector<Cell>& cells) const
    -> Pieces {
  Pieces found;
  for (const Cell goal : cells) {
    // Each goal cell yields at most one piece, and a cell listed twice does not yield the same
    // piece twice.
    const auto arrived = std::ranges::find_if(pieces, [goal, &found](const auto& piece) {
      return piece->isOnBoard() && piece->master->arrayRef == goal && !piece->master->isFalling &&
             !piece->markedForDestroy && std::ranges::count(found, piece) == 0;
    });
    if (arrived != pieces.end()) {
      found.push_back(*arrived);
    }
  }
  return found;
}

// Repeats whole passes over the pieces until one adds nothing. The order of the list therefore
// does not matter: a piece found late can still free the way for one checked earlier. It ends
// because a piece is added only once.
auto WinningConditions::landings(const Pieces& pieces, const std::vector<Cell>& cells) const
    -> Pieces {
  Pieces found = arrivals(pieces, cells);
  // One taken off its exit makes room for those above it, which may then come to rest there too.
  for (bool more = true; more;) {
    more = false;
    for (const auto& piece : pieces) {
      if (!piece->isOnBoard() || piece->markedForDestroy || std::ranges::count(found, piece) > 0) {
        continue;
      }
      const Board* rest = restingCell(*piece->master, found);
      if (rest != nullptr && std::ranges::count(cells, rest->arrayRef) > 0) {
        found.push_back(piece);
        more = true;
      }
    }
  }
  return found;
}

int WinningConditions::treasuresOnTheirWay() const {
  return isTreasureGame ? static_cast<int>(landings(treasureList, treasureGoal).size()) : 0;
}

// Returns the cell where a piece starting at `from` will come to rest once the pieces in `gone`
// have left, or null if that cannot be foretold.
const Board* WinningConditions::restingCell(const Board& from, const Pieces& gone) const {
  // Only along a column of plain cells, and holes, down to the edge of the board, which no slide
  // from the side and no portal can change.
  const auto isPlain = [](const Board& cell) {
    return cell.panel.is(panel_type::kBasic) || cell.panel.is(panel_type::kShaded);
  };
  if (!isPlain(from)) {
    return nullptr;
  }
  const BoardDirection fall = gm->fallDirection();
  std::vector<const Board*> column{&from};
  // The starting piece is not counted here, so staying is at most the column's size less one and
  // the index at the end cannot go below 0.
  int staying = 0;
  for (const Board* cell = &from;;) {
    SubBoardPanel* wall = cell->getSubPanelFrom(fall);
    Board* next = cell->boardEnumToReference(fall);
    if (next == nullptr) {
      break;
    }
    if ((wall != nullptr && !wall->allowsGravity()) ||
        (!isPlain(*next) && !next->panel.is(panel_type::kEmpty))) {
      return nullptr;
    }
    cell = next;
    // A piece falls through a hole but cannot rest in it, so holes stay out of the column.
    if (cell->panel.is(panel_type::kEmpty)) {
      continue;
    }
    column.push_back(cell);
    // A piece on its way out, or one taken off its exit, leaves room.
    const bool leaves =
        cell->isMarked() || std::ranges::count(gone, cell->piece()) > 0 || !cell->isFilled();
    staying += leaves ? 0 : 1;
  }
  // The pieces that stay fill the column from its far end, and this one stops just before them.
  // With three cells below, the lowest one leaving and two staying, the index is 4 - 1 - 2 = 1,
  // one cell further down.
  return column.at(column.size() - 1 - staying);
}

bool WinningConditions::takeArrivals(Pieces& pieces, const std::vector<Cell>& cells) {
  // The loop walks this separate list because it erases from `pieces` as it goes.
  const Pieces taken = arrivals(pieces, cells);
  for (const auto& piece : taken) {
    // The piece is reported as destroyed while it is still on the board and in its list, and is
    // removed only after that.
    piece->pd->onPieceDestroyed(*piece);
    piece->removePiece();
    std::erase(pieces, piece);
    gm->unsettle();
  }
  return !taken.empty();
}

int WinningConditions::remaining(GoalKind kind, int subtype) const {
  switch (kind) {
    case GoalKind::Colour:
      // Goes below 0 when more of a colour has been matched than was asked for.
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

int WinningConditions::goalItemsCounted() const {
  int counted = 0;
  // Only what a row asks for counts, as on the star bar: pieces of a colour taken beyond its need
  // lower its counter further but are never collected.
  for (const GoalRow& row : gum->typeList) {
    // For a row of 10, 7 remaining counts as 3, while -2 remaining would give 12 and is held at
    // 10.
    counted += std::clamp(row.count - remaining(row.kind, row.subtype), 0, row.count);
  }
  return counted;
}

void WinningConditions::UpdateUICountLabel() {
  int index = 0;
  for (const GoalRow& row : gum->typeList) {
    // Labels are addressed by their position in typeList, so the index advances with every row.
    gum->changeTopTargetTypeLable(index++, remaining(row.kind, row.subtype));
  }
}

}  // namespace quillby
