/*
 * Clears rows and columns cell by cell, with delays that grow along each ray. A piece set off
 * alone fires its own line; two swapped line pieces merge, and then one of them fires both its own
 * line and the one across. clearRow and clearColumn do the work for both kinds and return the
 * length of the longest ray, from which callers work out how long to wait.
 */
#include "types/pieces/line_pieces.h"

#include "types/kind_support.h"

namespace quillby {
namespace {

using enum BoardDirection;
using kinds::audio;
using kinds::showEffect;
using kinds::wc;

/// With the origin, these make a line of four.
constexpr std::size_t kLinkedCells = 3;
constexpr float kColumnHoldSeconds = 0.5f;

}  // namespace

bool LinePiece::isLine(const GamePiece& piece) {
  return piece.is(piece_type::kHorizontal) || piece.is(piece_type::kVertical);
}

void LinePiece::createFrom(Board& origin, const std::vector<Board*>& line,
                           const std::vector<Template>& effects) {
  createAt(origin);
  absorb(line, origin, effects, kColumnMergeSeconds);
  start(playEffect(origin.arrayRef));
  audio().game_merge.play();
}

Routine LinePiece::playEffect(Cell cell) {
  co_await seconds(kJustCreatedSeconds);
  showEffect(animType::HECHENG, cell);
}

bool LinePiece::performPower(Cell arrayRef) {
  --wc().SpecialHVNeed;
  fire(gm().iBoard(arrayRef));
  return false;
}

// A silver coin is hit itself but ends the ray, and is not counted. With a coin in the third cell,
// the delays are 0, 1 and 2 steps and the result is 2.
int LinePiece::sweepRow(const std::vector<Board*>& ray) const {
  int passed = 0;
  for (Board* cell : ray) {
    gm().destroyInTime(redirectFromVine(*cell), static_cast<float>(passed) * kSweepStep,
                       scorePerCube);
    if (cell->holds(piece_type::kSilverCoin)) {
      break;
    }
    ++passed;
  }
  return passed;
}

int LinePiece::clearRow(Board& from) const {
  if (!gm().isHexagon()) {
    showEffect(animType::ARROWH, from.arrayRef);
    const int left = sweepRow(from.getAllBoardInDirection(Left));
    // The two sides are swept at the same time, so the wait depends on the longer one and not on
    // their sum.
    return std::max(left, sweepRow(from.getAllBoardInDirection(Right)));
  }
  showEffect(animType::ARROWTLBR, from.arrayRef);
  showEffect(animType::ARROWTRBL, from.arrayRef);
  int longest = 0;
  for (const BoardDirection way : {TopLeft, TopRight, BottomLeft, BottomRight}) {
    int passed = 0;
    for (Board* cell : from.getAllBoardInDirection(way)) {
      gm().destroyInTime(*cell, static_cast<float>(passed++) * kSweepStep, scorePerCube);
    }
    longest = std::max(longest, passed);
  }
  return longest;
}

int LinePiece::clearColumn(Board& from) const {
  showEffect(animType::ARROWV, from.arrayRef);
  int longest = 0;
  int vineTop = 0;
  for (const BoardDirection way : {Top, Bottom}) {
    int passed = 0;
    for (Board* cell : from.getAllBoardInDirection(way)) {
      // Flower cells are not destroyed one by one; only the highest is remembered for the single
      // cut below. With flowers at heights 2, 3 and 4, the cut is made at 4. They still count as
      // passed, so the cells beyond keep their pace.
      if (cell->panel.is(panel_type::kFlower)) {
        vineTop = std::max(vineTop, cell->arrayRef.y);
      } else {
        gm().destroyInTime(*cell, static_cast<float>(passed) * kSweepStep, scorePerCube);
      }
      if (cell->holds(piece_type::kSilverCoin)) {
        break;
      }
      ++passed;
    }
    longest = std::max(longest, passed);
  }
  // However long the vine is, it is cut once.
  if (vineTop > 0) {
    gm().destroyInTime(from.arrayRef.x, vineTop, 0, scorePerCube);
  }
  return longest;
}

bool LinePiece::powerMatched(Cell posA, Cell posB, bool execute, GamePiece& /*thisGp*/,
                             GamePiece& otherGp) {
  if (!isLine(otherGp)) {
    return false;
  }
  if (execute) {
    wc().SpecialHVNeed -= 2;
    start(doPowerMergeHV(posA, posB));
  }
  return true;
}

Routine LinePiece::doPowerMergeHV(Cell posA, Cell posB) {
  const InFlight running = inFlight();
  gm().mergePieces(posA, posB, false);
  co_await seconds(gm().gemSwitchSpeed);
  gm().destroyInTimeMarked(posA, kSweepStep, scorePerCube);
  gm().destroyInTimeMarked(posB, kSweepStep, scorePerCube);
  Board& centre = gm().iBoard(posB);
  fire(centre);
  // The piece's own line has seen to its own hold in fire(); this wait is for the line across, and
  // keeps the inFlight() guard until that is swept.
  co_await seconds(static_cast<float>(fireAcross(centre)) * kSweepStep);
}

void LinePiece::onPieceDestroyed(GamePiece& gp, float waittime) {
  if (wc().isCollectSpecialHV) {
    kinds::collect(GoalKind::LinePiece, gp.viewPosition(), gp.slotNum);
  }
  collectColour(gp, waittime);
}

bool HorizontalPiece::matchConditions(int xPos, int yPos, const MatchLines& lines) {
  // The linked cells leave out the origin, so three of them mean four in the column.
  if (lines.linkedCubesY.size() < kLinkedCells) {
    return false;
  }
  createFrom(gm().board(xPos, yPos), lines.linkedCubesY, HorizontalMergeEffect);
  return true;
}

void HorizontalPiece::doHorizontalPower(Board& from) {
  audio().arrowSoundFx.play();
  // One step more than the longest ray: for 5 cells the last delay is 4 steps and the hold is 6.
  // Even a coin that ended the ray, at 5 steps, falls within it.
  start(holdBoard(static_cast<float>(clearRow(from) + 1) * kSweepStep));
}

bool VerticalPiece::matchConditions(int xPos, int yPos, const MatchLines& lines) {
  if (std::max({lines.linkedCubesX.size(), lines.linkedCubesTLBR.size(),
                lines.linkedCubesTRBL.size()}) < kLinkedCells) {
    return false;
  }
  createFrom(gm().board(xPos, yPos), lines.linkedCubesX, VerticalMergeEffect);
  return true;
}

void VerticalPiece::doVerticalPower(Board& from) {
  audio().arrowSoundFx.play();
  clearColumn(from);
  // A fixed time, whatever length clearColumn returns.
  start(holdBoard(kColumnHoldSeconds));
}

int VerticalPiece::fireAcross(Board& from) {
  const int longest = clearRow(from);
  // On a hexagon the slants are cleared all the same, but the merge does not wait for them.
  return gm().isHexagon() ? 0 : longest;
}

}  // namespace quillby
