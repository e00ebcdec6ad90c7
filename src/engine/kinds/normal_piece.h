#pragma once

#include <span>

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

  /// A colour of the level, drawn by its weights from those that `allowed` lets through; none when
  /// it lets none through.
  std::optional<int> drawColourAmong(const std::function<bool(int slot)>& allowed);
  /// The weights of the colours in play, or even ones when they are all 0.
  [[nodiscard]] std::vector<int> colourChances() const override;

 private:
  /// The weights of the colours in play.
  [[nodiscard]] std::span<const int> inPlay() const;
};

}  // namespace quillby
