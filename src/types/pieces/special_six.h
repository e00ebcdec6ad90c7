#pragma once

#include "types/pieces/power_piece.h"

namespace quillby {

/// Made by a line of six. Set off, or swapped with anything that can be destroyed, it sends a wave
/// over the whole board. Its combination is asked for before any other.
class SpecialSix : public PowerPiece {
 public:
  using PieceDefinition::powerMatched;

  /// Counts only the slide of a combination.
  static inline int specialSixNum = 0;

  SpecialSix() : PowerPiece(specialSixNum) {}
  bool matchConditions(int xPos, int yPos, const MatchLines& lines) override;
  bool performPower(Cell arrayRef) override;
  bool powerMatched(int posX1, int posY1, int posX2, int posY2, bool execute,
                    PieceDefinition& thisPd, PieceDefinition& otherPd) override;

 private:
  static void doPower6Match(Cell pos);
  Routine doPower6Merge(Cell posA, Cell posB);
};

}  // namespace quillby
