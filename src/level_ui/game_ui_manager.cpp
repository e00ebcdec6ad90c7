#include "level_ui/game_ui_manager.h"

#include "data/game_data_manager.h"
#include "engine/game_manager.h"
#include "goals/winning_conditions.h"
#include "level_ui/dialog_animation.h"

namespace quillby {

void GameUIManager::onCreate() {
  wc = object().require<WinningConditions>();
  gm = object().require<GameManager>();
  GEAcontrolr = object().require<GEAControlr>();
  audioPlayer = AudioPlayer::current;
  currentLevel = GameDataManager::Instance->getLevelNumber();
}

void GameUIManager::onStart() {
  setPaused(false);
  if (gm->loadFailed) {
    return;
  }
  choiceToptargetPanel();
  oriScale = object().localScale;
  combotxt->object().setScale(0);
  showSwitches();
  placeLevelLabel();
  loadCharacters();
  for (int tag = 1; tag <= kBoosterCount; ++tag) {
    changePropertystatus(tag);
  }
  updateMovedLable(wc->allowedMoves);
  updateTimeLable(wc->TimeGiven);
  changeCoinNumLabel();
  // A win is saved as soon as it is certain, lest the game be killed before its result shows.
  start(keepWinOnceWon());
}

// However the scene ends, the next one must not begin frozen, and a win before its result has
// shown is kept: the game may be closing.
void GameUIManager::onDestroy() {
  Time::setScale(1);
  Commondata::pause = false;
  keepWin();
}

void GameUIManager::placeLevelLabel() {
  constexpr Vec3 kStep{3, -3.2f, 79};
  constexpr float kEvenRowsLift = 1.5f;
  LevelNum->setNumber(currentLevel);
  const int column = gm->boardWidth / 2 - 2;
  const int row = gm->boardHeight / 2;
  LevelLabel->localPosition = kStep * Vec3(column, row, 1);
  LevelLabel->localPosition.y += gm->boardHeight % 2 == 0 ? kEvenRowsLift : 0;
  if (wc->isTreasureGame && !wc->isUpMonsterGame) {
    // The bottom rim belongs to the arrows of the treasures' exits, and the top right to the pet.
    LevelLabel->localPosition *= Vec3(-1, -1, 1);
    LevelLabel->child("sign").localPosition.y *= -1;
  }
}

void GameUIManager::startGame() {
  wc->startThisGame();
}

Object& GameUIManager::CreateSuggest() const {
  return suggest_panel.create();
}

}  // namespace quillby
