/*
 * Opens and closes the pause and works the music and sound switches. setPaused keeps the time
 * scale, Commondata::pause and the pause buttons in step. The music is handled apart from it:
 * silenceMusic stops it as the panel opens, and hidePausePanel brings it back only if the saved
 * setting is on. The switches change the saved settings, and showSwitches draws them from there.
 */
#include "data/game_data_manager.h"
#include "engine/game_manager.h"
#include "level_ui/click.h"
#include "level_ui/game_ui_manager.h"
#include "services/ads/mobile_ads_manager.h"

namespace quillby {
namespace {

void showState(const GameUIManager::TwoStates& buttons, bool on) {
  buttons[0]->setActive(on);
  buttons[1]->setActive(!on);
}

}  // namespace

void GameUIManager::onUpdate() {
  if (Input::backPressed()) {
    showPausePanel();
  }
}

// Coming back changes nothing: a level that was paused stays so until its panel is closed.
void GameUIManager::onAppPause(bool paused) {
  // Stricter than showPausePanel, which refuses only GameOver: going to the background opens the
  // panel only during active play.
  if (paused && gm->gameState == GameState::GameActive) {
    showPausePanel();
  }
}

void GameUIManager::setPaused(bool paused) {
  // The scale must be set first, because changePauseButtons reads it to choose the button.
  Time::setScale(paused ? 0 : 1);
  Commondata::pause = paused;
  changePauseButtons();
}

void GameUIManager::silenceMusic() {
  audioPlayer->bgmPlayer->pause();
  audioPlayer->enableMusic = false;
}

void GameUIManager::showPausePanel() {
  // An open panel ends the call here, so pressing back again neither asks for another ad nor
  // clicks again.
  if (gm->gameState == GameState::GameOver || PausePanel->activeSelf() || scenes::isChanging()) {
    return;
  }
  MobileAdsManager::Instance->ShowBannerAds(TextAnchor::LowerCenter);
  if (Random::looks().range(0, 2) == 0) {
    MobileAdsManager::Instance->ShowInterstitialAds();
  }
  setPaused(true);
  PausePanel->show();
  // When first shown, the switches set themselves by the audio and not by what is saved.
  showSwitches();
  PanelBG->show();
  playClick(audioPlayer->button_click_ok);
  silenceMusic();
}

void GameUIManager::hidePausePanel() {
  // Without this check a call with no pause open would lift a pause that is not there and start
  // the music again.
  if (!PausePanel->activeSelf()) {
    return;
  }
  setPaused(false);
  PausePanel->hide();
  PanelBG->hide();
  MobileAdsManager::Instance->HideBannerAds();
  playClick(audioPlayer->button_click_ok);
  if (GameDataManager::Instance->data.isMusicOn) {
    audioPlayer->enableMusic = true;
    audioPlayer->bgmPlayer->play();
  }
}

void GameUIManager::changePauseButtons() {
  showState(PauseButtons, Time::scale() != 0);
}

void GameUIManager::ExitPanelClose() {
  setPaused(false);
  audioPlayer->button_click_ok.play();
}

void GameUIManager::showSwitches() {
  const GlobalDataRecord& data = GameDataManager::Instance->data;
  showState(BGMButtons, data.isMusicOn);
  showState(SoundButtons, data.isSoundOn);
}

// The pause stays silent either way; the switch decides whether the music returns after it.
void GameUIManager::ToggleBGMOnClick() {
  GameDataManager& saved = *GameDataManager::Instance;
  saved.ChangeMusicState(!saved.data.isMusicOn);
  showSwitches();
  playClick(audioPlayer->button_click_select);
  silenceMusic();
}

void GameUIManager::ToggleSoundOnClick() {
  GameDataManager& saved = *GameDataManager::Instance;
  // Played while the old setting still holds, before enableSoundFX changes below.
  playClick(audioPlayer->button_click_select);
  saved.ChangeSoundState(!saved.data.isSoundOn);
  audioPlayer->enableSoundFX = saved.data.isSoundOn;
  showSwitches();
}

}  // namespace quillby
