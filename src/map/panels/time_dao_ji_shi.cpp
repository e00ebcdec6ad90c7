#include "map/panels/time_dao_ji_shi.h"

#include "data/game_data_manager.h"
#include "map/economy/stored_time.h"

namespace quillby {
namespace {

constexpr std::int64_t kDaySeconds = 86400;
constexpr std::int64_t kSecondsFromYearOneTo1970 = 62135596800;

std::int64_t now() {
  return calendar::localSeconds() + kSecondsFromYearOneTo1970;
}

}  // namespace

void TimeDaoJiShi::onEnable() {
  startTime = parseStoredTime(store::getString(key())).value_or(0);
  if (startTime == 0 || startTime > now()) {
    startTime = now();
    store::setString(key(), std::to_string(startTime));
  }
  invokeRepeating(1, 1, [this] { CountDown(); }, "CountDown");
  CountDown();
}

void TimeDaoJiShi::CountDown() {
  const std::int64_t left = startTime - now() + kDaySeconds;
  if (left > 0) {
    // A full day would read as no time at all.
    const std::int64_t shown = std::min(left, kDaySeconds - 1);
    object().require<Label>().text =
        fmt::format("{}:{}:{}", shown / 3600, shown / 60 % 60, shown % 60);
    return;
  }
  // Going on would lock the mission again after the player has bought it back.
  stop("CountDown");
  store::setString(key(), "0");
  if (GameData::GetMissionReward.at(missionNum) == 0) {
    GameDataManager::Instance->UnlockMission(missionNum, 0);
  }
}

}  // namespace quillby
