/*
 * Makes the rainbow from a long enough line and plays out what it does when set off or swapped.
 * `powerMatched` answers whether a swap combines and, when told to execute, starts the routine
 * that fits the partner: a colour clear, a conversion with a chain of blasts, or a wave.
 * `performPower` starts the colour clear directly, with a random colour. The power routines keep
 * `specialFiveNum` raised while they run, and they look at the board again after a wait, since
 * other powers may have changed it.
 */
#include "types/pieces/special_five.h"

#include "types/kind_support.h"
#include "types/pieces/line_pieces.h"

namespace quillby {
namespace {

using kinds::audio;
using kinds::showEffect;
using kinds::wc;

/// With the origin, these make a line of five.
constexpr std::size_t kLinkedCells = 4;
/// A colour clear picks its pieces, draws them in, and holds the board after they have burst.
constexpr float kPickSeconds = 0.5f;
constexpr float kDrawSeconds = 0.5f;
constexpr float kSetOffDrawSeconds = 2;
constexpr float kHoldSeconds = 1;
constexpr float kAftermathSeconds = 1;
constexpr Spread kFlightGap{0.1f, 0.3f};
/// Converted pieces wait, and then go off one by one.
constexpr float kConvertedSeconds = 0.6f;
constexpr float kFiringGap = 0.2f;

bool isLineOrBomb(const GamePiece& piece) {
  return LinePiece::isLine(piece) || piece.is(piece_type::kBomb);
}

/// The cells whose piece the rainbow can turn into a special.
std::vector<Board*> cellsOfColour(int colour) {
  std::vector<Board*> found = QVXUtils::gm->cells();
  // `isFilled` comes first because the later tests read the piece. Marked cells drop out, so a
  // repeated call leaves out what has been marked since the last one.
  std::erase_if(found, [colour](const Board* cell) {
    return !cell->isFilled() || cell->piece()->slotNum != colour || cell->pd()->isSpecial ||
           isLineOrBomb(*cell->piece()) || cell->holds(piece_type::kMoveUpMonster) ||
           cell->isMarked();
  });
  return found;
}

/// The cells whose piece a colour clear takes.
std::vector<Board*> clearableCells(int colour) {
  using namespace panel_type;
  std::vector<Board*> found = cellsOfColour(colour);
  // A clear leaves pieces under these covers alone, while `convertColour` takes the wider list and
  // reaches them too.
  std::erase_if(found, [](const Board* cell) {
    const auto covers = [cell](int type) { return cell->panel.is(type); };
    return cell->holds(piece_type::kPopOff) || cell->isFaceDown() ||
           std::ranges::any_of(std::array{kRandomMonster, kFlower, kLocked, kFrost}, covers);
  });
  return found;
}

void setShown(const GamePiece& piece, bool shown) {
  if (piece.thisPiece) {
    piece.thisPiece->setActive(shown);
  }
}

/// Any power that ends frees every cell, which must not bring hidden pieces back into play.
Routine keepHeld(std::vector<std::shared_ptr<GamePiece>> pieces, float duration) {
  // The flag is set again every frame, so a release by another power lasts only until the next
  // pass. The shared pointers keep destroyed pieces valid to ask, and `isOnBoard` guards the use
  // of `master`. A duration of zero returns at once.
  const auto end = Time::ticks() + Time::toTicks(duration);
  while (Time::ticks() < end) {
    for (const auto& piece : pieces) {
      if (piece->isOnBoard()) {
        piece->master->isFalling = true;
      }
    }
    co_await nextFrame();
  }
}

}  // namespace

bool SpecialFive::matchConditions(int xPos, int yPos, const MatchLines& lines) {
  if (lines.countWith(kLinkedCells) == 0) {
    return false;
  }
  audio().game_merge.play();
  Board& origin = gm().board(xPos, yPos);
  createAt(origin, 0);
  // These flights are uncounted, so the turn does not wait for the 0.7 s that the row's pictures
  // take.
  absorb(lines.linkedCubesX, origin, fiveMergeEffect, kRowMergeSeconds, false);
  absorb(lines.linkedCubesY, origin, fiveMergeEffect, kColumnMergeSeconds, false);
  return true;
}

void SpecialFive::extraPiecePositioning(Object& thisPiece) {
  thisPiece.localPosition.z -= thisPiece.localScale.z;
}

void SpecialFive::onPieceDestroyed(GamePiece& gp) {
  if (wc().isCollectSpecialRainbow) {
    kinds::collect(GoalKind::RainbowPiece, gp.viewPosition(), gp.slotNum);
  }
}

void SpecialFive::perform(const GamePiece& rainbow, float duration) {
  constexpr float kGrownScale = 1.7f;
  constexpr float kGrowSeconds = 0.3f;
  constexpr float kVanishSeconds = 0.15f;
  constexpr float kDegreesPerSecond = -540;
  // The copy spins while the real piece is hidden. At -540 degrees a second, a spin of 2.5 s turns
  // it by -1350 degrees; then it shrinks for 0.15 s and is destroyed.
  Object& standIn = kinds::makeStandIn(rainbow);
  setShown(rainbow, false);
  tween::swell(standIn, kGrownScale, kGrowSeconds).ease(Ease::OutBack);
  tween::rotate(standIn, kDegreesPerSecond * duration, duration).ease(Ease::InSine);
  tween::scale(standIn, 0, kVanishSeconds).delay(duration).ease(Ease::InQuad);
  standIn.destroyAfter(duration + kVanishSeconds);
}

void SpecialFive::castBeams(Vec3 from, const std::vector<Board*>& targets, int colour) const {
  constexpr float kDepth = -9.5f;
  constexpr float kReachSeconds = 0.2f;
  constexpr float kFadeSeconds = 0.25f;
  for (const Board* target : targets) {
    const Vec3 way = target->position() - from;
    Object& beam = QVXUtils::spawn(QVXUtils::particlePoolName, beamEffect.at(colour),
                                   {from.x, from.y, target->position().z + kDepth});
    // The ray lies along x, so a target 3 to the right and 4 up needs a turn of about 53 degrees
    // and a length of 5.
    beam.rotation = glm::degrees(std::atan2(way.y, way.x));
    beam.localScale.x = 0;
    tween::scale(beam, {glm::length(Vec2(way)), 1, 1}, kReachSeconds).ease(Ease::OutQuad);
    tween::fade(beam, 0, kFadeSeconds).delay(kPickSeconds);
    beam.destroyAfter(kPickSeconds + kFadeSeconds);
  }
}

// The beams take 0.5 s, the drawn-in pieces stay hidden for `delay`, the board is held for 1 s of
// bursts, and a rest of 1 s follows: 3 s in all for a `delay` of 0.5, and 4.5 s for 2. A colour
// with no pieces gives empty lists, and the routine only waits out its time.
Routine SpecialFive::specialFiveColored(Board* centre, int colour, float delay) {
  const InFlight running = inFlight();
  audio().matchFiveSoundFx.play();
  showEffect(animType::RAINBOW, centre->arrayRef);
  castBeams(centre->position(), clearableCells(colour), colour);
  co_await seconds(kPickSeconds);

  Pieces drawnIn;
  const auto picked = clearableCells(colour);
  absorb(picked, *centre, fiveMergeEffect, kDrawSeconds, false);
  for (Board* cell : picked) {
    setShown(*drawnIn.emplace_back(cell->piece()), false);
  }
  co_await keepHeld(drawnIn, delay);

  setBoardHeld(true);
  float flightDelay = 0;
  // The board is read once more, so pieces of the colour that arrived during the draw burst too.
  // The first goes at 0 s, the second 0.1 to 0.3 s later, and so on.
  for (Board* cell : clearableCells(colour)) {
    gm().destroyInTime(*cell, flightDelay, scorePerCube, centre->position());
    flightDelay += Random::looks().between(kFlightGap.low, kFlightGap.high);
  }
  co_await keepHeld(drawnIn, kHoldSeconds);

  // Another power may have moved a piece out of reach, or made something else of it.
  for (const auto& piece : drawnIn) {
    if (piece->isOnBoard() && !piece->master->isFaceDown()) {
      setShown(*piece, true);
    }
  }
  setBoardHeld(false);
  // Takes this routine's own raise out of `anyPowerAtWork()`. Declared after `running`, it is
  // destroyed first, so the aftermath never outlasts its effect.
  const Aftermath resting;
  co_await seconds(kAftermathSeconds);
}

bool SpecialFive::performPower(Cell arrayRef) {
  --wc().SpecialRainbowNeed;
  Board& cell = gm().iBoard(arrayRef);
  perform(*cell.piece(), kPickSeconds + kSetOffDrawSeconds);
  const int colour = Random::game().range(0, gm().NumOfActiveType);
  start(specialFiveColored(&cell, colour, kSetOffDrawSeconds));
  return false;
}

bool SpecialFive::powerMatched(Cell posA, Cell posB, bool execute, GamePiece& thisGp,
                               GamePiece& otherGp) {
  const bool withPlant = otherGp.is(piece_type::kNormal);
  const bool withRainbow = otherGp.pd == this;
  if (!withPlant && !withRainbow && !isLineOrBomb(otherGp)) {
    return false;
  }
  if (!execute) {
    return true;
  }
  // Two rainbows count as two: a need of 5 falls to 3, and with any other partner to 4.
  wc().SpecialRainbowNeed -= withRainbow ? 2 : 1;
  if (withRainbow) {
    start(doPowerMergeFiveFive(posA, posB));
  } else if (withPlant) {
    // The routine goes on after this call returns, so it shares ownership of the rainbow and takes
    // the partner's colour by value before the merge.
    start(specialMergeFive(posA, posB, thisGp.shared_from_this(), otherGp.slotNum));
  } else {
    start(doPowerMergeFiveSpecial(posA, posB, thisGp.shared_from_this(), otherGp.slotNum,
                                  otherGp.is(piece_type::kBomb)));
  }
  return true;
}

Routine SpecialFive::specialMergeFive(Cell posA, Cell posB, std::shared_ptr<GamePiece> rainbow,
                                      int colour) {
  const InFlight running = inFlight();
  gm().mergePieces(posA, posB, false);
  co_await seconds(gm().gemSwitchSpeed);
  // Held from the start, or the partner could match in its new cell and bring the column down.
  setBoardHeld(true);
  if (rainbow->isOnBoard()) {
    perform(*rainbow, kPickSeconds + kDrawSeconds);
    // The delay of 1 s equals the 0.5 s pick and 0.5 s draw below, so the rainbow goes as the
    // bursts begin.
    gm().destroyInTimeMarked(*rainbow, kPickSeconds + kDrawSeconds, scorePerCube);
  }
  co_await specialFiveColored(&gm().iBoard(posB), colour, kDrawSeconds);
}

SpecialFive::Pieces SpecialFive::convertColour(Vec3 from, int colour, bool toBombs) const {
  // Listed once, before any conversion, because a converted piece no longer passes the filter.
  const auto cells = cellsOfColour(colour);
  castBeams(from, cells, colour);
  Pieces converted;
  for (Board* cell : cells) {
    int type = piece_type::kBomb;
    if (!toBombs) {
      type = Random::game().range(0, 2) == 1 ? piece_type::kVertical : piece_type::kHorizontal;
    }
    converted.emplace_back(cell->piece())->specialMe(gm().pieceTypes.at(type));
    showEffect(toBombs ? animType::BOMB : animType::CONVERTSPEC, cell->arrayRef);
  }
  return converted;
}

Routine SpecialFive::doPowerMergeFiveSpecial(Cell posA, Cell posB,
                                             std::shared_ptr<GamePiece> rainbow, int colour,
                                             bool toBombs) {
  const InFlight running = inFlight();
  gm().mergePieces(posA, posB, true);
  co_await seconds(gm().gemSwitchSpeed);
  (toBombs ? audio().bombSoundFx : audio().specialMatchSoundFx).play();
  if (rainbow->isOnBoard()) {
    perform(*rainbow, kConvertedSeconds);
    gm().destroyInTimeMarked(*rainbow, 0, scorePerCube);
  }
  Pieces waiting = convertColour(rainbow->master->position(), colour, toBombs);
  co_await seconds(kConvertedSeconds);

  Random::game().shuffle(waiting);
  for (const auto& piece : waiting) {
    // One that an earlier one has reached has gone off already.
    if (piece->isOnBoard() && isLineOrBomb(*piece)) {
      piece->master->destroyBox();
      // Only a piece that fires costs a wait: with 5 converted and 2 already gone, the chain takes
      // 3 * 0.2 = 0.6 s.
      co_await seconds(kFiringGap);
    }
  }
  // This routine does not hold the board, so no `setBoardHeld(false)` unsettles it at the end.
  gm().unsettle();
  co_await seconds(kAftermathSeconds);
}

Routine SpecialFive::doPowerMergeFiveFive(Cell posA, Cell posB) {
  const InFlight running = inFlight();
  gm().mergePieces(posA, posB, false);
  co_await seconds(gm().gemSwitchSpeed);
  audio().bombSoundFx.play();
  showEffect(animType::BOMB, posB);
  gm().destroyInTimeMarked(posA, 0, scorePerCube);
  gm().destroyInTimeMarked(posB, 0, scorePerCube);
  sendWave(posB, scorePerCube);
  gm().unsettle();
  // The wave's last hit comes at most (width + height - 2) * 0.05 s after its start, which is 0.8
  // s on a 9 by 9 board. Width and height above 22 together could outlast this wait.
  co_await seconds(kAftermathSeconds);
}

}  // namespace quillby
