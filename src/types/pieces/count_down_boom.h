#pragma once

#include "types/pieces/passive_piece.h"

namespace quillby {

/// A plant with a dial that counts the player's moves down. The level is lost if one reaches 0
/// before it is destroyed. The number lives in the view's label, so it travels with the view.
class CountDownBoom : public ColouredPiece {
 public:
  /// The name of the label's object in each skin.
  static constexpr const char* kDialName = "CountDownText";
  /// From reaching 0 to the blast in the middle of the screen.
  static constexpr float kFlightSeconds = 0.9f;

  /// Claims every new piece that no earlier kind has.
  bool weightedSpawn = false;

  PieceDefinition* chanceToSpawnThis(int x, int y) override;
  void onPieceCreated(GamePiece& gp) override;
  void onPlayerMove(Board& board) override;
  using ColouredPiece::onPieceDestroyed;
  /// A match, which sends its goal picture after a delay, defuses the bomb with a small effect; a
  /// power or a booster simply destroys it.
  void onPieceDestroyed(GamePiece& gp, float waittime) override;

 private:
  /// Flies the bomb at the player, and then takes it off the board.
  Routine BoomFireEffect(std::shared_ptr<GamePiece> bomb);
};

}  // namespace quillby
