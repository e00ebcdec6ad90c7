/*
 * Slides the play panel in and out, fills it from the selected level and starts the game scene.
 * The level has to be selected before setPanelLevelNum runs, because that reads it from
 * GameDataManager. GameData::isPanelOpen is raised on opening and lowered by the close or by the
 * start of a game, and the banner comes and goes with the panel.
 */
#include "map/panels/panel_play.h"

#include "data/audio_player.h"
#include "data/game_data_manager.h"
#include "services/ads/mobile_ads_manager.h"
#include "services/sharing.h"

namespace quillby {
namespace {

constexpr float kCloseStepSeconds = 0.2f;

void hideBanner() {
  if (MobileAdsManager::Instance) {
    MobileAdsManager::Instance->HideBannerAds();
  }
}

}  // namespace

PanelPlay& PanelPlay::find() {
  return scenes::require("UI Root").child("PanelPlay").require<PanelPlay>();
}

void PanelPlay::setPanelLevelNum() {
  LevelNumber->setNumber(GameDataManager::Instance->getLevelNumber());
  setPlayPanelStars();
}

void PanelPlay::setPlayPanelStars() {
  const GameDataManager& game = *GameDataManager::Instance;
  showStars(game.getLevelStars(game.getLevelNumber()));
}

void PanelPlay::PlayMoveIn() {
  // A close that is still running would hide the panel that has just been asked for.
  stop("waitMoveOut");
  GameData::isPanelOpen = true;
  bg2->moveIn();
  bg->show();
  bgFaceBookBar->moveIn();
  object().show();
  MobileAdsManager::Instance->ShowBannerAds(TextAnchor::LowerCenter);
}

void PanelPlay::PlayMoveOut() {
  bg2->moveOut();
  bgFaceBookBar->moveOut();
  // Stopping the earlier wait makes a second close start its delays afresh instead of leaving two
  // routines running.
  stop("waitMoveOut");
  start(waitMoveOut(), "waitMoveOut");
  hideBanner();
}

// The back key and the change of scene take the panel away without its own buttons.
void PanelPlay::onDisable() {
  hideBanner();
}

// The flag falls after 0.2 seconds and the object goes after 0.4, which leaves the moveOut motions
// that long to be seen.
Routine PanelPlay::waitMoveOut() {
  co_await seconds(kCloseStepSeconds);
  GameData::isPanelOpen = false;
  bg->hide();
  co_await seconds(kCloseStepSeconds);
  object().hide();
}

void PanelPlay::PlayGame() {
  playButtonClickEffect();
  start(loadLevel(), "loadLevel");
}

Routine PanelPlay::loadLevel() {
  co_await nextFrame();
  GameData::isPanelOpen = false;
  scenes::load("GameScene");
}

void PanelPlay::CLoseLayer() {
  Commondata::isGotoPlayPanel = false;
  playButtonClickEffect();
  PlayMoveOut();
}

void PanelPlay::ShareButton() {
  shareStage(GameDataManager::Instance->getLevelNumber());
}

void PanelPlay::playButtonClickEffect() {
  audioPlayer->button_click.play_withoutGM(audioPlayer);
}

}  // namespace quillby
