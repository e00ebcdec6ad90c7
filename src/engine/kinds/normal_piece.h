#pragma once

#include "engine/kinds/piece_definition.h"

namespace quillby {

/// The ordinary coloured piece. It takes any line of three, counts for the colour goals, and picks
/// the colours of new pieces by the level's weights.
class NormalPiece : public PieceDefinition {
 public:
  /// Claims every new piece, so that no other kind ever drops in.
  bool weightedSpawn = false;
  /// By colour slot, from the level file.
  std::vector<int> weights;

  bool matchConditions(int xPos, int yPos, const MatchLines& lines) override;
  void onPieceDestroyed(GamePiece& gp) override;
  void onPieceDestroyed_sign(GamePiece& gp) override;
  void onPieceDestroyed(GamePiece& gp, float waittime) override;
  PieceDefinition* chanceToSpawnThis(int x, int y) override;
  int skinToUseDuringSpawn(int x, int y) override;
};

}  // namespace quillby
