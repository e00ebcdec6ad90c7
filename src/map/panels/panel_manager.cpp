/*
 * Opens and closes the map's panels, and decides which of them come up by themselves when the map
 * starts. The start step goes through the rate prompt, the daily reward and then the requested
 * play panel, which gives way to the heart panel when no heart is left. The shared flag
 * `GameData::isPanelOpen` is raised and lowered along the way. The back key reads it together with
 * the panels' real state, and either closes the panels or leaves for the menu.
 */
#include "map/panels/panel_manager.h"

#include "data/audio_player.h"
#include "data/game_data_manager.h"
#include "map/economy/panel_daily_reward.h"
#include "map/panels/panel_play.h"
#include "platform/outside/desktop.h"
#include "services/ads/ads_control.h"
#include "services/ads/mobile_ads_manager.h"

namespace quillby {
namespace {

/// The rate prompt comes before every level whose number is a multiple of this.
constexpr int kRateEveryLevels = 5;
constexpr float kReopenSeconds = 1;
constexpr float kAdsPollSeconds = 1;

}  // namespace

void PanelManager::onStart() {
  const GameDataManager& game = *GameDataManager::Instance;
  GameData::isPanelOpen = false;
  // The first check comes after a second, so until then the buttons stay as the scene has them.
  invokeRepeating(kAdsPollSeconds, kAdsPollSeconds, [this] { UpdateAdsButton(); });
  // With 10 as the next level and no rating yet the prompt comes; with 11 it does not.
  if (game.getCurrentLevelNum() % kRateEveryLevels == 0 && !game.GetRateStatus()) {
    OpenRatePanel();
  }
  // The flag is tested first, so the gate is not run on a visit that has no offer to make.
  if (GameData::rewardPanel && PanelDailyReward::runGate()) {
    GameData::isPanelOpen = true;
    panelDailyReward->show();
  }
  topSnowNumber->setNumber(store::getInt("SnowTotalNumber"));

  const int level = game.getLevelNumber();
  // A plain visit ends here, and so does a request for a level outside the range, such as 0 or one
  // past the last.
  if (!Commondata::isGotoPlayPanel || level < 1 || level > Commondata::GameTotalLevelNumber) {
    return;
  }
  if (Commondata::HeartNumber > 0) {
    start(RestartGameLoadedLevel(), "RestartGameLoadedLevel");
  } else {
    OpenHeartPanel();
  }
}

Routine PanelManager::RestartGameLoadedLevel() {
  // The wait leaves the player time to act first, which is why the request is checked again below.
  co_await seconds(kReopenSeconds);
  // The request is gone if the player has opened the panel in the meantime.
  if (Commondata::isGotoPlayPanel) {
    PanelPlay& play = PanelPlay::find();
    play.setPanelLevelNum();
    play.PlayMoveIn();
  }
}

void PanelManager::onUpdate() {
  if (!Input::takeBack()) {
    return;
  }
  // Not every panel raises the flag, and closing the upper of two lowers it.
  if (!GameData::isPanelOpen && !isAnyPanelShown()) {
    backLoadingScene();
    return;
  }
  // Closing the daily reward ends its offer for this visit, by whatever way it is closed.
  if (panelDailyReward->isActive()) {
    GameData::rewardPanel = false;
  }
  // One press closes the whole list, unlike in the start menu, where it closes only the topmost
  // popup.
  for (const auto& each : panel) {
    each->hide();
  }
  GameData::isPanelOpen = false;
}

bool PanelManager::isAnyPanelShown() const {
  return std::ranges::any_of(panel, [](const auto& each) { return each->isActive(); });
}

void PanelManager::backLoadingScene() {
  // Makes the menu open on the room, the page from which the map was entered.
  GameData::show_room = true;
  GameData::isPanelOpen = false;
  scenes::load("LoadScene");
}

void PanelManager::OpenRatePanel() {
  // One handler serves both ways: a hidden prompt opens with the panel's sound, and a shown one
  // closes with a click.
  const bool open = !ratePanel->activeSelf();
  GameData::isPanelOpen = open;
  (open ? audioPlayer->panel_up : audioPlayer->button_click).play_withoutGM(audioPlayer);
  ratePanel->setActive(open);
}

void PanelManager::StartRate() {
  openLink(GameData::googleShareUrl);
  // Opening the link counts as having rated, since no word comes back on whether the player did.
  GameDataManager::Instance->SetisRated();
}

void PanelManager::OpenHeartPanel() {
  // With all hearts in place, the panel, its shield and the flag are left as they are.
  if (Commondata::HeartNumber < ConfigData::maxLife) {
    GameData::isPanelOpen = true;
    heartPanel->show();
    shieldLayer->show();
  }
}

void PanelManager::CloseHeartPanel() {
  // The shield goes with the panel, as the two were shown together.
  shieldLayer->hide();
  heartPanel->hide();
  GameData::isPanelOpen = false;
}

void PanelManager::OpenShopPanel() {
  GameData::isPanelOpen = true;
  shopPanel->show();
}

void PanelManager::openPanelShow() {
  playButtonClickEffect();
  GameData::isPanelOpen = true;
  panelShow->show();
}

void PanelManager::closePanelShow() {
  playButtonClickEffect();
  GameData::isPanelOpen = false;
  panelShow->hide();
}

void PanelManager::showGoogleFriendPanel() {
  // One panel takes the place of the other, so `isPanelOpen` stays as it was.
  GoogleFriendsPanel->show();
  GoogleServicePanel->hide();
}

void PanelManager::closeGoogleFriendsPanel() {
  GameData::isPanelOpen = false;
  GoogleFriendsPanel->hide();
}

void PanelManager::ShowPanelAds() {
  ads->ShowVideoPanel();
}

void PanelManager::ClosePanelAds() {
  ads->CloseAdsPanel();
}

void PanelManager::ShowRewardedAd() {
  ads->playVideo();
}

void PanelManager::UpdateAdsButton() {
  for (const auto& button : videoAdsButton) {
    // Asked anew at each poll, so the buttons go when no video can be played, and come back when
    // one can.
    button->setActive(MobileAdsManager::Instance->canPlayRewardedVideo());
  }
}

void PanelManager::playButtonClickEffect() {
  audioPlayer->button_click.play_withoutGM(audioPlayer);
}

}  // namespace quillby
