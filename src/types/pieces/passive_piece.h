#pragma once

#include "engine/kinds/piece_definition.h"

namespace quillby {

/// The base of the kinds that no match makes and that have no power.
class PassivePiece : public PieceDefinition {
 public:
  bool matchConditions(int /*xPos*/, int /*yPos*/, const MatchLines& /*lines*/) override {
    return false;
  }
};

/// A passive piece that has a colour: it joins lines, and counts for its colour's goal however it
/// is destroyed.
class ColouredPiece : public PassivePiece {
 public:
  /// By colour slot, for the pieces that drop in.
  std::vector<int> weights;

  int skinToUseDuringSpawn(int x, int y) override;
  /// Its weights, for the colours in play that also drop in as ordinary pieces.
  [[nodiscard]] std::vector<int> colourChances() const override;
  void onPieceDestroyed(GamePiece& gp) override { destroyed(gp, 0.f); }
  void onPieceDestroyed_sign(GamePiece& gp) override { destroyed(gp, std::nullopt); }
  void onPieceDestroyed(GamePiece& gp, float waittime) override { destroyed(gp, waittime); }

 protected:
  /// `waittime` is that of its goal picture, which has been sent already if there is none.
  virtual void destroyed(GamePiece& gp, std::optional<float> waittime);
};

}  // namespace quillby
