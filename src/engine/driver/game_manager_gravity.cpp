#include "engine/game_manager.h"

namespace quillby {
namespace {

using enum BoardDirection;

/// Gravity counts as settled after this many passes in a row that found work but moved nothing.
constexpr int kMostIdlePasses = 3;
constexpr float kBounceSeconds = 0.1f;
constexpr float kBounceCells = 0.35f;
constexpr float kDropSoundSpacing = 2;

bool letsGravityThrough(SubBoardPanel* wall) {
  return wall == nullptr || wall->allowsGravity();
}

bool slides(const Board* cell) {
  return cell != nullptr && cell->isFilled() && cell->pd()->landslideEffect;
}

Vec3 unitVector(Gravity gravity) {
  constexpr std::array<Vec3, 4> kVectors{{{0, 1, 0}, {0, -1, 0}, {-1, 0, 0}, {1, 0, 0}}};
  return kVectors.at(static_cast<std::size_t>(gravity));
}

}  // namespace

BoardDirection GameManager::fallDirection() const {
  constexpr std::array kDirections{Top, Bottom, Left, Right};
  return kDirections.at(static_cast<std::size_t>(currentGravity));
}

std::vector<BoardDirection> GameManager::feedDirections() const {
  const BoardDirection fall = fallDirection();
  if (!isHexagon() || fall == Top || fall == Bottom) {
    return {opposite(fall)};
  }
  return fall == Left ? std::vector{BottomRight, TopRight} : std::vector{BottomLeft, TopLeft};
}

bool GameManager::isOffStage(const Board& cell) const {
  // Every way that pieces come to the hole must lead through nothing but holes off the board.
  const std::vector<BoardDirection> upstream = feedDirections();
  std::vector<const Board*> ahead{&cell};
  std::vector<const Board*> seen{&cell};
  while (!ahead.empty()) {
    const Board* each = ahead.back();
    ahead.pop_back();
    if (!each->panel.is(panel_type::kEmpty)) {
      return false;
    }
    for (const BoardDirection direction : upstream) {
      const Board* next = each->boardEnumToReference(direction);
      if (next != nullptr && std::ranges::find(seen, next) == seen.end()) {
        seen.push_back(next);
        ahead.push_back(next);
      }
    }
  }
  return true;
}

bool GameManager::isFedThroughAHole(const Board& cell) const {
  // Holes pass pieces on only while a cell beyond them waits, so a piece in one is on its way.
  const BoardDirection upstream = opposite(fallDirection());
  for (const Board* each = cell.boardEnumToReference(upstream); each != nullptr;
       each = each->boardEnumToReference(upstream)) {
    if (each->panel.is(panel_type::kEmpty) && each->isFilled() && !isOffStage(*each)) {
      return true;
    }
  }
  return false;
}

void GameManager::gravityCheck() {
  DotCheckGravity = true;
  isCheckingGravity = true;
  for (const Board* cell : cells_) {
    if (!dropPieces(cell->arrayRef.x, cell->arrayRef.y)) {
      DotCheckGravity = false;
    }
  }
  if (!DotCheckGravity && dropNum < kMostIdlePasses) {
    ++dropNum;
    return;
  }
  DotCheckGravity = true;
  isCheckingGravity = false;
}

bool GameManager::dropPieces(int x, int y) {
  Board* cell = findBoard(x, y);
  if (cell == nullptr) {
    return true;
  }
  if (!cell->replacementNeeded()) {
    return !cell->isFalling && !cell->isMarked();
  }
  cell->isBeingDelayed = true;
  // In a runaway cascade on hexagons nothing falls any more, and new pieces appear where they are
  // wanted: their falling columns face their neighbours along two slants each. A piece on its way
  // through a hole still comes down, as it would otherwise stay there in sight.
  const bool appears = (newPieceMode == NewPieceMethod::Appear || (isRunaway() && isHexagon())) &&
                       !isFedThroughAHole(*cell);
  start(appears ? appearModePieces(cell) : movePieces(cell));
  return false;
}

// Sets `bd` for one refill, and returns the direction that its piece comes from.
BoardDirection GameManager::chooseDirections() {
  const BoardDirection fall = fallDirection();
  if (fall == Top || fall == Bottom) {
    bd = !isHexagon()  ? std::array{Left, Right, fall}
         : fall == Top ? std::array{TopLeft, TopRight, fall}
                       : std::array{BottomLeft, BottomRight, fall};
  } else if (isHexagon()) {
    // Hexagons have no row to fall along, so each step takes one of the two slants.
    const bool upwards = Random::game().range(0, 2) == 0;
    bd = {Top, Bottom, opposite(feedDirections().at(upwards ? 0 : 1))};
  } else {
    bd = {Top, Bottom, fall};
  }
  return opposite(bd[2]);
}

Routine GameManager::movePieces(Board* target) {
  const bool waits = delayedGravity && target->mustWait;
  if (waits) {
    co_await seconds(gravityDelayTime);
  }
  target->mustWait = false;
  target->isBeingDelayed = false;
  if (waits) {
    DotCheckGravity = false;
    if (!target->replacementNeeded()) {
      co_return;
    }
  }

  const BoardDirection upstream = chooseDirections();
  Board* above = target->boardEnumToReference(upstream);
  SubBoardPanel& wall = *target->getSubPanelFrom(upstream);
  // A hole passes nothing along a slant, so there it is the edge where new pieces come in.
  const bool slanted = bd[2] != fallDirection();
  if (above == nullptr || (slanted && above->panel.is(panel_type::kEmpty))) {
    if (wall.allowsGravity()) {
      dropNum = 0;
      start(spawnNew(target, unitVector(currentGravity) * size));
    }
  } else if (above->allowGravity() && wall.allowsGravity()) {
    takePiece(*target, *above);
  } else if (slides(above->boardEnumToReference(bd[0])) ||
             slides(above->boardEnumToReference(bd[1])) || wall.isSolid() ||
             above->panel.isSolid()) {
    slideFromTheSide(*target, *above);
  }
}

// Feeds the cell from beside the one above it, or failing that an empty cell further along.
void GameManager::slideFromTheSide(Board& target, const Board& above) {
  const BoardDirection fall = bd[2];
  const Board* before = &above;
  for (Board* cell = &target; cell != nullptr && (cell == &target || cell->replacementNeeded());
       before = std::exchange(cell, cell->boardEnumToReference(fall))) {
    if (Board* source = sideSource(*cell, *before)) {
      takePiece(*cell, *source);
      return;
    }
  }
}

Board* GameManager::sideSource(Board& target, const Board& above) const {
  for (const BoardDirection side : {bd[0], bd[1]}) {
    Board* source = above.boardEnumToReference(side);
    if (source == nullptr || !source->allowGravity()) {
      continue;
    }
    const bool open = isHexagon() ? letsGravityThrough(target.getSubPanelBetween(source))
                                  : letsGravityThrough(target.getSubPanelFrom(side)) &&
                                        letsGravityThrough(source->getSubPanelFrom(bd[2]));
    if (open) {
      return source;
    }
  }
  return nullptr;
}

void GameManager::takePiece(Board& target, Board& source) {
  if (target.piece()) {
    target.piece()->removePiece();
  }
  target.setPiece(source.piece());
  source.setPiece(nullptr);
  dropNum = 0;
  start(animateMove(&target));
  dropPieces(source.arrayRef.x, source.arrayRef.y);
}

float GameManager::stepTime(int cellsToGo) const {
  return gravityDropSpeed / static_cast<float>(acceleratedVelocity ? std::max(cellsToGo, 1) : 1);
}

// Lands the piece that has come into the cell, or has the next cell take it on.
void GameManager::finishStep(Board& cell, int cellsToGo) {
  cell.isFalling = false;
  cell.isActive = true;
  // A pass may have called the board settled while this piece was still waiting its turn.
  unsettle();
  if (cellsToGo > 0) {
    if (const Board* next = cell.boardEnumToReference(bd[2])) {
      dropPieces(next->arrayRef.x, next->arrayRef.y);
    }
    return;
  }
  cell.mustWait = true;
  if (pieceDropExtraEffect) {
    cell.applyTweeningAfterEffects(kBounceSeconds,
                                   getVectorEffect(cell.arrayRef.x, cell.arrayRef.y));
  }
}

Routine GameManager::animateMove(Board* cell) {
  cell->isFalling = true;
  const int cellsToGo = countBlockedUnfilled(cell->arrayRef.x, cell->arrayRef.y, false);
  cell->applyTweening(stepTime(cellsToGo));
  co_await seconds(stepTime(cellsToGo));
  if (cellsToGo <= 0) {
    calmOpeningPiece(*cell);
  }
  finishStep(*cell, cellsToGo);
  if (cellsToGo <= 0 && drop_sound_play_time >= kDropSoundSpacing) {
    audioScript->DropSoundFx.play();
    drop_sound_play_time = 0;
  }
}

std::vector<Vec3> GameManager::getVectorEffect(int x, int y) const {
  const Board& cell = board(x, y);
  const Vec3 rest{Vec2(cell.position()), cell.isFilled() ? cell.piece()->viewPosition().z : 0};
  const Vec3 overshoot = unitVector(currentGravity) * size * kBounceCells;
  if (currentGravity == Gravity::DOWN) {
    return {rest, rest + overshoot, rest, rest};
  }
  return {rest + overshoot / (currentGravity == Gravity::UP ? 2.5f : 3.f), rest, rest, rest};
}

int GameManager::countBlockedUnfilled(int x, int y, bool ignoreTotalCount) const {
  const BoardDirection fall = fallDirection();
  const auto passesOn = [fall](Board& cell) {
    return cell.panel.isStealable() && letsGravityThrough(cell.getSubPanelFrom(fall));
  };
  Board* cell = &board(x, y);
  int count = 0;
  while (passesOn(*cell) && (cell = cell->boardEnumToReference(fall)) != nullptr) {
    // Asked once only: a hole answers by walking on, so twice would double the work at each.
    if (!cell->panel.allowsGravity()) {
      break;
    }
    if (!cell->isBeingDelayed && !cell->isFilled() && !cell->isFalling && ++count > 0 &&
        ignoreTotalCount) {
      break;
    }
    if (!cell->pnd()->hasStartingPiece && passesOn(*cell)) {
      --count;
    }
  }
  return count;
}

int GameManager::countUnfilled(int x, int y, bool ignoreTotalCount) const {
  int count = 0;
  for (Board* cell : board(x, y).getAllBoardInDirection(fallDirection())) {
    count += cell->replacementNeeded() ? 1 : 0;
    if ((ignoreTotalCount && count > 0) || !cell->panel.isStealable()) {
      break;
    }
  }
  return count;
}

int GameManager::emptyBoxesBeyond(int x, int y) const {
  const auto beyond = board(x, y).getAllBoardInDirection(fallDirection());
  return static_cast<int>(std::ranges::find_if_not(beyond, &Board::replacementNeeded) -
                          beyond.begin());
}

}  // namespace quillby
