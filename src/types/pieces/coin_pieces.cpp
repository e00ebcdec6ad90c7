/*
 * Decides when each kind of coin piece may drop in, by the state of the game and the level's own
 * limits, and pays out or counts it when it is destroyed.
 */
#include "types/pieces/coin_pieces.h"

#include "data/game_data_manager.h"
#include "level_ui/game_ui_manager.h"
#include "types/kind_support.h"

namespace quillby {

using kinds::wc;

PieceDefinition* ConiPiece::chanceToSpawnThis(int /*x*/, int /*y*/) {
  const bool drops = gm().gameState == GameState::GameFinalizing && wc().canSpawCoin() &&
                     !wc().GameOverWithOutSpecial && wc().CanDropCoin;
  return drops ? this : nullptr;
}

// Replaces the base version without calling it, so this piece adds a coin and does not count for
// its colour's goal.
void ConiPiece::destroyed(GamePiece& /*gp*/, std::optional<float> /*waittime*/) {
  GameDataManager::Instance->addConin_Count(1);
  gm().gum->changeCoinNumLabel();
  gm().unsettle();
}

PieceDefinition* SilverCoinPiece::chanceToSpawnThis(int /*x*/, int /*y*/) {
  const bool drops =
      gm().gameState == GameState::GameActive && wc().CanDropSilverCoin && wc().canSpawSilverCoin();
  return drops ? this : nullptr;
}

void SilverCoinPiece::splashDamage(Board& board) {
  if (wc().isSilverCoinGame) {
    --wc().silverCoinNeed;
    // Sent before the box is destroyed, while the piece's position can still be read.
    kinds::collect(GoalKind::SilverCoin, board.piece()->viewPosition());
  }
  board.forceDestroyBox();
  gm().unsettle();
}

}  // namespace quillby
