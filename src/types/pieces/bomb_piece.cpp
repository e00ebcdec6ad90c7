/*
 * Runs a bomb's blasts as timed coroutines. performPower and powerMatched lower the level's
 * outstanding counts and start a routine, which lights the fuse, blasts, waits and blasts again; a
 * merge with a line piece blasts once and sweeps rays instead. Destruction is queued on the game
 * manager with a delay, so the order of calls decides which bombs are already marked when a blast
 * is queued. Each routine holds its inFlight() guard over all its waits.
 */
#include "types/pieces/bomb_piece.h"

#include "types/kind_support.h"
#include "types/pieces/line_pieces.h"

namespace quillby {
namespace {

using enum BoardDirection;
using kinds::audio;
using kinds::showEffect;
using kinds::wc;

constexpr float kBlastDelay = 0.1f;
// Longer than kBlastDelay (0.3 against 0.1), so the blast's destructions fall due while the board
// is still held.
constexpr float kHoldSeconds = 0.3f;
constexpr float kFuseSeconds = 2;
/// How long the turn waits after the last blast of a single bomb, and of a combination.
constexpr float kAftermathSeconds = 2.5f;
constexpr float kCombinationAftermathSeconds = 2;
constexpr Vec2 kShake{0, 0.5f};
constexpr float kShakeSeconds = 0.8f;
constexpr float kThrobScale = 1.45f;
constexpr float kThrobSeconds = 0.5f;

}  // namespace

bool BombPiece::matchConditions(int xPos, int yPos, const MatchLines& lines) {
  if (lines.countWith(2) < 2) {
    return false;
  }
  Board& origin = gm().board(xPos, yPos);
  createAt(origin);
  absorb(lines.linkedCubesX, origin, BoomMergeEffect, kRowMergeSeconds);
  absorb(lines.linkedCubesY, origin, BoomMergeEffect, kColumnMergeSeconds);
  return true;
}

void BombPiece::doBombPower(Cell centre, int radius) {
  showEffect(animType::BOMB, centre);
  audio().bombSoundFx.play();
  // Every piece's view is a child of the kinds' object.
  tween::shake(object(), kShake, kShakeSeconds);
  start(holdBoard(kHoldSeconds));
  // Distances start at 1, which leaves out the centre, so a bomb waiting there outlives its own
  // first blast.
  for (Board* cell : gm().getBoardsFromDistance(centre, 1, radius)) {
    gm().destroyInTime(redirectFromVine(*cell), kBlastDelay, scorePerCube);
  }
}

std::shared_ptr<GamePiece> BombPiece::lightFuse(Cell cell) const {
  // Falls due after 2 + 0.1 = 2.1 seconds, just past the fuse of 2, so a routine that wakes after
  // the fuse can still find the bomb on the board and marked.
  gm().destroyInTimeMarked(cell, kFuseSeconds + kBlastDelay, scorePerCube);
  auto bomb = gm().iBoard(cell).piece();
  if (bomb && bomb->thisPiece) {
    tween::swell(*bomb->thisPiece, kThrobScale, kThrobSeconds).ease(Ease::InOutSine).pingPong();
  }
  return bomb;
}

bool BombPiece::performPower(Cell arrayRef) {
  --wc().SpecialBoomNeed;
  start(newDoBombPower(arrayRef));
  return false;
}

Routine BombPiece::newDoBombPower(Cell arrayRef) {
  const InFlight running = inFlight();
  // The second blast is still the work of whatever set the bomb off.
  const int sender = gm().powersOf();
  const auto bomb = lightFuse(arrayRef);
  doBombPower(arrayRef, 1);
  co_await seconds(kFuseSeconds);
  // A match may have made a new special in the bomb's place, which must not go off with it.
  if (bomb->isOnBoard() && bomb->markedForDestroy) {
    {
      // The braces end this guard before the next wait. It covers the second blast alone, and not
      // whatever else runs while the routine is suspended.
      const GameManager::PowersOf powers(gm(), sender);
      doBombPower(bomb->master->arrayRef, 1);
    }
    const Aftermath resting;
    co_await seconds(kAftermathSeconds);
  }
}

bool BombPiece::powerMatched(Cell posA, Cell posB, bool execute, GamePiece& /*thisGp*/,
                             GamePiece& otherGp) {
  const bool withLine = LinePiece::isLine(otherGp);
  if (!withLine && otherGp.pd != this) {
    return false;
  }
  // Without `execute` the call only answers whether the two combine. With it both pieces leave the
  // counts: a bomb and a line piece, or two bombs.
  if (execute) {
    --wc().SpecialBoomNeed;
    --(withLine ? wc().SpecialHVNeed : wc().SpecialBoomNeed);
    start(withLine ? doPowerMergeX(posA, posB) : doPowerMergeXX(posA, posB));
  }
  return true;
}

void BombPiece::sweep(const Board& from, std::initializer_list<BoardDirection> ways) const {
  for (const BoardDirection way : ways) {
    const auto ray = from.getAllBoardInDirection(way);
    // The first cell lies inside the blast.
    for (std::size_t i = 1; i < ray.size(); ++i) {
      // In a ray of four cells the last three get delays of 1, 2 and 3 steps, so the clearing runs
      // outwards.
      gm().destroyInTime(*ray[i], static_cast<float>(i) * kSweepStep, scorePerCube);
    }
  }
}

void BombPiece::sweepThreeByThree(const Board& centre) const {
  showEffect(animType::ARROWVH, centre.arrayRef);
  sweep(centre, {Top, Bottom, Left, Right});
  // A null neighbour's line is skipped: with nothing above the centre, two rows and three columns
  // are swept.
  for (const Board* row : {centre.top, centre.bottom}) {
    if (row != nullptr) {
      showEffect(animType::ARROWH, row->arrayRef);
      sweep(*row, {Left, Right});
    }
  }
  for (const Board* column : {centre.left, centre.right}) {
    if (column != nullptr) {
      showEffect(animType::ARROWV, column->arrayRef);
      sweep(*column, {Top, Bottom});
    }
  }
}

Routine BombPiece::doPowerMergeX(Cell posA, Cell posB) {
  const InFlight running = inFlight();
  gm().mergePieces(posA, posB, false);
  co_await seconds(gm().gemSwitchSpeed);
  gm().destroyInTimeMarked(posA, kBlastDelay, scorePerCube);
  gm().destroyInTimeMarked(posB, kBlastDelay, scorePerCube);
  doBombPower(posB, 1);
  audio().arrowSoundFx.play();
  const Board& centre = gm().iBoard(posB);
  if (gm().isHexagon()) {
    for (const animType line : {animType::ARROWV, animType::ARROWTLBR, animType::ARROWTRBL}) {
      showEffect(line, posB);
    }
    sweep(centre, {Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight});
  } else {
    sweepThreeByThree(centre);
  }
  co_await seconds(kCombinationAftermathSeconds);
}

Routine BombPiece::doPowerMergeXX(Cell posA, Cell posB) {
  const InFlight running = inFlight();
  gm().mergePieces(posA, posB, true);
  co_await seconds(gm().gemSwitchSpeed);
  // Both fuses are lit before either blast is queued, as the swapped bombs lie within each other's
  // reach. Only these first blasts have radius 2; the later pair uses 1.
  const std::array bombs{lightFuse(posA), lightFuse(posB)};
  doBombPower(posA, 2);
  doBombPower(posB, 2);
  co_await seconds(kFuseSeconds);
  for (const auto& bomb : bombs) {
    if (bomb) {
      doBombPower(bomb->master->arrayRef, 1);
    }
  }
  co_await seconds(kCombinationAftermathSeconds);
}

void BombPiece::onPieceDestroyed(GamePiece& gp, float waittime) {
  if (wc().isCollectSpecialBoom) {
    kinds::collect(GoalKind::BombPiece, gp.viewPosition(), gp.slotNum);
  }
  collectColour(gp, waittime);
}

}  // namespace quillby
