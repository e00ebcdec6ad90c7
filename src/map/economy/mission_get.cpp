/*
 * Decides whether a mission's reward is due, shows the button or the check mark to match, and pays
 * the reward through the same tests. It stores nothing itself: the lock, the needed level and the
 * taken flag are read from GameData by MissionNum.
 */
#include "map/economy/mission_get.h"

#include "data/game_data_manager.h"

namespace quillby {

using enum Prize::Kind;

const std::array<Prizes, GameData::kMissionCount> MissionGet::rewards{
    Prizes{{Coins, 1000}, {CellBooster, 1}},  Prizes{{Coins, 1000}, {ShuffleBooster, 1}},
    Prizes{{Coins, 1500}, {AreaBooster, 1}},  Prizes{{Coins, 2000}, {RowBooster, 1}},
    Prizes{{Coins, 1500}, {AreaBooster, 1}},  Prizes{{Coins, 2000}, {ShuffleBooster, 2}},
    Prizes{{Coins, 2500}, {ColumnBooster, 1}}};

bool MissionGet::isAccomplished() const {
  // The needed level must lie behind the player: if 10 is needed, a current level of 10 is too low
  // and 11 will do.
  return GameData::MissionLockOrNot.at(MissionNum) == 1 &&
         GameData::MissionLockNeedLevel.at(MissionNum) <
             GameDataManager::Instance->getCurrentLevelNum();
}

void MissionGet::showState() {
  const bool taken = GameData::GetMissionReward.at(MissionNum) == 1;
  object().setActive(isAccomplished() && !taken);
  DuiGou->setActive(taken);
}

void MissionGet::GetReward() {
  // Tested again at the click, so that a button still on show after its mission locked pays
  // nothing.
  if (isAccomplished() && GameData::GetMissionReward.at(MissionNum) != 1) {
    pay(rewards.at(MissionNum));
    GameDataManager::Instance->GetMission(MissionNum);
    paid.raise(rewards.at(MissionNum));
  }
  showState();
}

}  // namespace quillby
