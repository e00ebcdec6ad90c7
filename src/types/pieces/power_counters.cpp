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

}  // namespace

bool anyPowerRunning() {
  return std::ranges::any_of(kCounters, [](const int* counter) { return *counter > 0; });
}

void resetPowerCounters() {
  for (int* counter : kCounters) {
    *counter = 0;
  }
}

}  // namespace quillby
