/*
 * Works out from saved values what can be claimed, and shows it as badges: a plain one for the
 * free spin and two with a count. All three are set at the start. After that only the spin's badge
 * renews itself, when the day changes, and the other two wait for a call of their setter.
 */
#include "map/panels/down_panel_manager.h"

#include "data/audio_player.h"
#include "data/game_data_manager.h"
#include "map/economy/panel_lucky.h"

namespace quillby {
namespace {

constexpr float kClickSeconds = 0.1f;

void showCount(Object& badge, int count) {
  // A count of 0 or less hides the badge.
  badge.setActive(count > 0);
  badge.child("bg/Label").require<Label>().setNumber(count);
}

}  // namespace

void DownPanelManager::onStart() {
  showFreeSpin();
  setSnowLblText();
  setCookieLblText();
}

// Otherwise the badge changes only when the wheel closes.
void DownPanelManager::onUpdate() {
  // The frame count is tested first, so the date is put into text only once in `kDayCheckFrames`
  // frames.
  if (Time::frameCount() % PanelLucky::kDayCheckFrames == 0 &&
      calendar::now().longDate() != badgeDay_) {
    showFreeSpin();
  }
}

void DownPanelManager::showFreeSpin() {
  badgeDay_ = PanelLucky::startDayIfNew();
  setLuckySpinLblText();
}

void DownPanelManager::setLuckySpinLblText() {
  LuckySpinLbl->setActive(store::getInt("DayIsLucky") == 0);
}

void DownPanelManager::setSnowLblText() {
  const auto& needs = SnowMissionGameData::snowNumber;
  // Finds the first need that is not below the total, so the needs must be in ascending order.
  // With needs of 10, 20 and 30, a total of 20 passes one milestone and 21 passes two.
  const auto passed = std::ranges::lower_bound(needs, store::getInt("SnowTotalNumber"));
  // A negative stored value counts as nothing claimed. Three passed and one claimed leave 2 on the
  // badge.
  const int claimed = std::max(0, store::getInt("SnowRewardNomber"));
  showCount(*SnowLbl, static_cast<int>(passed - needs.begin()) - claimed);
}

void DownPanelManager::setCookieLblText() {
  const int next = GameDataManager::Instance->getCurrentLevelNum();
  int count = 0;
  for (int mission = 0; mission < GameData::kMissionCount; ++mission) {
    // A mission that needs level 5 counts from the time when 6 is the next level, until its reward
    // is claimed.
    if (GameData::MissionLockNeedLevel.at(mission) < next &&
        GameData::GetMissionReward.at(mission) == 0) {
      ++count;
    }
  }
  showCount(*CookieLbl, count);
}

void DownPanelManager::backLoadingScene() {
  ap->button_click.play_withoutGM(ap);
  start(loadBackScene(), "loadBackScene");
}

Routine DownPanelManager::loadBackScene() {
  co_await seconds(kClickSeconds);
  // Makes the menu open on the room instead of the main page.
  GameData::show_room = true;
  scenes::load("LoadScene");
}

}  // namespace quillby
