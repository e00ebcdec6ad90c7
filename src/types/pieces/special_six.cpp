#include "types/pieces/special_six.h"

#include "types/kind_support.h"
#include "types/pieces/line_pieces.h"

namespace quillby {
namespace {

/// With the origin, these make a line of six.
constexpr std::size_t kLinkedCells = 5;
constexpr int kWaveScore = 50;

/// A special counts for its goal as it fires, which one in the middle of a wave never does.
void countUnfired(const Board& cell) {
  if (!cell.isFilled() || cell.isMarked()) {
    return;
  }
  if (LinePiece::isLine(*cell.piece())) {
    --kinds::wc().SpecialHVNeed;
  } else if (cell.holds(piece_type::kBomb)) {
    --kinds::wc().SpecialBoomNeed;
  } else if (cell.holds(piece_type::kSpecialFive)) {
    --kinds::wc().SpecialRainbowNeed;
  }
}

}  // namespace

bool SpecialSix::matchConditions(int xPos, int yPos, const MatchLines& lines) {
  if (lines.countWith(kLinkedCells) == 0) {
    return false;
  }
  createAt(gm().board(xPos, yPos), 0);
  return true;
}

bool SpecialSix::performPower(Cell arrayRef) {
  doPower6Match(arrayRef);
  return false;
}

void SpecialSix::doPower6Match(Cell pos) {
  kinds::audio().bombSoundFx.play();
  kinds::showEffect(animType::BOMB, pos);
  // These two count only when they are splashed, which the wave does and a claim would prevent.
  Board& centre = gm().iBoard(pos);
  if (!centre.holds(piece_type::kLollipop) && !centre.holds(piece_type::kSilverCoin)) {
    gm().destroyInTimeMarked(centre, 0, kWaveScore);
  }
  sendWave(pos, kWaveScore);
}

bool SpecialSix::powerMatched(int posX1, int posY1, int posX2, int posY2, bool execute,
                              PieceDefinition& /*thisPd*/, PieceDefinition& otherPd) {
  if (execute && otherPd.isDestructible) {
    start(doPower6Merge({posX1, posY1}, {posX2, posY2}));
  }
  return otherPd.isDestructible;
}

Routine SpecialSix::doPower6Merge(Cell posA, Cell posB) {
  const InFlight sliding = inFlight();
  gm().mergePieces(posA, posB, false);
  co_await seconds(gm().gemSwitchSpeed);
  countUnfired(gm().iBoard(posB));
  doPower6Match(posB);
}

}  // namespace quillby
