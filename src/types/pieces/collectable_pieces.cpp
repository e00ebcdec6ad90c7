/*
 * Handles pieces that are gathered: splashes unwrap or collect the small rainbows, while a
 * treasure is listed from creation until it is gone and counted when destroyed.
 */
#include "types/pieces/collectable_pieces.h"

#include "types/kind_support.h"

namespace quillby {

using kinds::wc;

void LollipopPiece::splashDamage(Board& board) {
  // Lowered whether or not the level has this goal; only the flying picture depends on that.
  --wc().lollipopNeed;
  if (wc().isLollipopGame) {
    kinds::collect(GoalKind::Lollipop, board.piece()->viewPosition());
  }
  board.forceDestroyBox();
  gm().unsettle();
}

void LollipopPiece_2::splashDamage(Board& board) {
  constexpr float kAppearSeconds = 0.1f;
  // The wrapped piece must leave the cell before its replacement is spawned there. Nothing is
  // counted yet: that takes a second splash, on the new piece.
  board.piece()->removePiece();
  board.spawnNewAppear(gm().pieceKind<LollipopPiece>(), kAppearSeconds, 0);
}

PieceDefinition* TreasurePiece::chanceToSpawnThis(int /*x*/, int /*y*/) {
  return wc().canSpawnTreasure() ? this : nullptr;
}

int TreasurePiece::skinToUseDuringSpawn(int /*x*/, int /*y*/) {
  return wc().TreasureTypeSpawn();
}

void TreasurePiece::onPieceCreated(GamePiece& gp) {
  kinds::enlist(wc().treasureList, gp.shared_from_this());
}

void TreasurePiece::onPieceDestroyed(GamePiece& gp) {
  gm().unsettle();
  WinningConditions::countTreasure(wc().spawnTreasuerType, gp.slotNum);
  kinds::audio().treasureCollectedFx.play();
  kinds::showEffect(animType::TREASURECOLLECTED, gp.master->arrayRef);
  if (wc().isTreasureGame) {
    kinds::collect(GoalKind::Treasure, gp.viewPosition(), gp.slotNum);
  }
}

void TreasurePiece::onPieceGone(GamePiece& gp) {
  std::erase(wc().treasureList, gp.shared_from_this());
}

}  // namespace quillby
