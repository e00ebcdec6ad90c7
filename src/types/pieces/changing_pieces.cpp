/*
 * Keeps the level's PopList and CrystalBallList in step with the pieces, which join on creation
 * and leave when gone, and decides when a bud may drop in.
 */
#include "types/pieces/changing_pieces.h"

#include "types/kind_support.h"

namespace quillby {

using kinds::wc;

void PopPiece::onPieceCreated(GamePiece& gp) {
  kinds::enlist(wc().PopList, gp.shared_from_this());
}

void PopPiece::onPieceGone(GamePiece& gp) {
  std::erase(wc().PopList, gp.shared_from_this());
}

// The flag wins without asking the level; an open bud has no other way to drop in.
PieceDefinition* PopPieceOff::chanceToSpawnThis(int /*x*/, int /*y*/) {
  return weightedSpawn || wc().canSpawnPopOff() ? this : nullptr;
}

PieceDefinition* PopPieceOn::chanceToSpawnThis(int /*x*/, int /*y*/) {
  return weightedSpawn ? this : nullptr;
}

void CrystalBallPiece::onPieceCreated(GamePiece& gp) {
  kinds::enlist(wc().CrystalBallList, gp.shared_from_this());
}

void CrystalBallPiece::onPieceGone(GamePiece& gp) {
  std::erase(wc().CrystalBallList, gp.shared_from_this());
}

}  // namespace quillby
