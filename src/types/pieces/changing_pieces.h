#pragma once

// The pieces that the level changes after every move. Each keeps itself on the level's list.

#include "types/pieces/passive_piece.h"

namespace quillby {

/// A plant in a bud that opens and closes by turns. The two states are two kinds.
class PopPiece : public ColouredPiece {
 public:
  /// Claims every new piece that no earlier kind has.
  bool weightedSpawn = false;

  void onPieceCreated(GamePiece& gp) override;
  void onPieceGone(GamePiece& gp) override;
};

/// Closed: it joins no line, and a rainbow passes over it.
class PopPieceOff : public PopPiece {
 public:
  PieceDefinition* chanceToSpawnThis(int x, int y) override;
};

/// Open: it matches like any plant of its colour.
class PopPieceOn : public PopPiece {
 public:
  PieceDefinition* chanceToSpawnThis(int x, int y) override;
};

/// Takes a new colour after every move. Only a level's layout places one.
class CrystalBallPiece : public ColouredPiece {
 public:
  void onPieceCreated(GamePiece& gp) override;
  void onPieceGone(GamePiece& gp) override;
};

}  // namespace quillby
