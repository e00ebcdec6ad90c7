/*
 * Binds three `GameData` names to the live settings and puts the shared static holders back to
 * their starting values. Being static, these keep what was last written, across scenes, until a
 * reset or another write.
 */
#include "data/game_data.h"

#include "data/settings.h"
#include "platform/platform.h"

namespace quillby {

// References, not copies: a later assignment to the settings shows through them.
const std::string& GameData::googleShareUrl = Settings::current().googleShareUrl;
const std::string& GameData::videoAdsId = Settings::current().videoAdsId;
bool& GameData::IsTest = Settings::current().testMode;

void Commondata::reset() {
  coin_count = HeartNumber = 0;
  isGotoBuyCoin = isGotoPlayPanel = pause = false;
  // Not 0, which would name a real cell as selected.
  PieceX = PieceY = -1;
}

bool GameData::IsMouseOveEngineUI() {
  return Input::pointerOverInterface();
}

void GameData::reset() {
  rewardPanel = show_room = petAds = hasDrawImage = isPanelOpen = false;
  Music_state = Sound_state = false;
  GetMissionReward.clear();
  MissionLockOrNot.clear();
  level_infos.clear();
  MissionStartOrNot = {};
  current_lv = current_exit_animation = LevelPlayTime = 0;
  // The one flag here that starts as true.
  isFirstLoadGame = true;
  SaveArea = {};
}

void PropertyData::reset() {
  property_num_one = property_num_nine = property_num_h = property_num_v = property_num_ref = 0;
}

}  // namespace quillby
