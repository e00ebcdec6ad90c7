/*
 * Tells whether any power is still in flight by combining the kinds' own static counters, which
 * `InFlight` raises, with a tally of the `Aftermath` objects now alive.
 */
#include "types/pieces/power_counters.h"

#include "types/pieces/bomb_piece.h"
#include "types/pieces/line_pieces.h"
#include "types/pieces/special_five.h"
#include "types/pieces/special_six.h"

namespace quillby {
namespace {

constexpr std::array kCounters{&HorizontalPiece::horizontalPieceNum,
                               &VerticalPiece::verticalPieceNum, &BombPiece::bombPieceNum,
                               &SpecialFive::specialFiveNum, &SpecialSix::specialSixNum};

int aftermaths = 0;

}  // namespace

bool anyPowerRunning() {
  return std::ranges::any_of(kCounters, [](const int* counter) { return *counter > 0; });
}

bool anyPowerAtWork() {
  int running = 0;
  for (const int* counter : kCounters) {
    running += *counter;
  }
  // When one of two effects is resting, 2 > 1 means work remains; once the other ends, 1 > 1 is
  // false, though `anyPowerRunning()` still holds.
  return running > aftermaths;
}

void resetPowerCounters() {
  for (int* counter : kCounters) {
    *counter = 0;
  }
  aftermaths = 0;
}

Aftermath::Aftermath() {
  ++aftermaths;
}

// As with the counters, a reset meanwhile must leave no debt behind.
Aftermath::~Aftermath() {
  aftermaths = std::max(aftermaths - 1, 0);
}

}  // namespace quillby
