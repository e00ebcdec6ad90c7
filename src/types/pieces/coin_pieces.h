#pragma once

#include "types/pieces/passive_piece.h"

namespace quillby {

/// A plant with a coin, which drops in while a won level ends. The player keeps each one destroyed.
class ConiPiece : public ColouredPiece {
 public:
  PieceDefinition* chanceToSpawnThis(int x, int y) override;

 private:
  void destroyed(GamePiece& gp, std::optional<float> waittime) override;
};

/// Collected by a match beside it or by a power. It stops the ray of a line piece.
class SilverCoinPiece : public PassivePiece {
 public:
  PieceDefinition* chanceToSpawnThis(int x, int y) override;
  void splashDamage(Board& board) override;
};

}  // namespace quillby
