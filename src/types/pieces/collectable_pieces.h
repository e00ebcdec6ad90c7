#pragma once

#include "types/pieces/passive_piece.h"

namespace quillby {

/// The small rainbow: collected by a match beside it, a power or a booster.
class LollipopPiece : public PassivePiece {
 public:
  void splashDamage(Board& board) override;
};

/// A wrapped small rainbow, which its first splash unwraps.
class LollipopPiece_2 : public PassivePiece {
 public:
  void splashDamage(Board& board) override;
};

/// A shell, to be brought down to one of the level's exits. Its colour slot is its sort.
class TreasurePiece : public PassivePiece {
 public:
  using PieceDefinition::onPieceDestroyed;

  PieceDefinition* chanceToSpawnThis(int x, int y) override;
  int skinToUseDuringSpawn(int x, int y) override;
  void onPieceCreated(GamePiece& gp) override;
  /// Collects it.
  void onPieceDestroyed(GamePiece& gp) override;
  void onPieceGone(GamePiece& gp) override;
};

}  // namespace quillby
