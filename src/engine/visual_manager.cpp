/*
 * Copies the score and moves to whichever labels are set until the game is over, and hands the
 * combo popup to the game manager.
 */
#include "engine/visual_manager.h"

#include "engine/game_manager.h"
#include "level_ui/hud_pop_up.h"

namespace quillby {

void VisualManager::SyncReferences() {
  if (comboTxtObject) {
    QVXUtils::gm->comboScript = comboTxtObject->get<ComboPopUp>();
  }
}

void VisualManager::txtUpdate() {
  if (scoreTxtObject) {
    scoreTxtObject->setNumber(QVXUtils::gm->score);
  }
  if (movesTxtObject) {
    movesTxtObject->setNumber(QVXUtils::gm->moves);
  }
}

Routine VisualManager::GUIUpdate() {
  // Read once, so later changes to gameUpdateSpeed do not affect a running loop.
  const float period = QVXUtils::gm->gameUpdateSpeed;
  while (QVXUtils::gm->gameState != GameState::GameOver) {
    txtUpdate();
    co_await seconds(period);
  }
}

}  // namespace quillby
