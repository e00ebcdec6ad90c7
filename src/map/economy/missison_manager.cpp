/*
 * Turns the time since the first start into a count of days, unlocks the mission of that day, and
 * dresses the cards from the flags in GameData. Opening the panel dresses all of them through
 * MissionDataInit, a purchase dresses the one it unlocked, and onUpdate looks for missions that
 * have locked since. Free and bought unlocks both go through unlock, which also clears the
 * mission's stored countdown.
 */
#include "map/economy/missison_manager.h"

#include "data/audio_player.h"
#include "data/game_data_manager.h"
#include "map/economy/mission_get.h"
#include "map/economy/stored_time.h"

namespace quillby {
namespace {

/// Holds the first start as local time in ticks of 100 nanoseconds since the year 1.
constexpr const char* kFirstStartKey = "MissionData";
constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kTicksPerDay = kTicksPerSecond * 86400;
// The 719162 days from 1 January of year 1 to 1 January 1970, times 86400 seconds.
constexpr std::int64_t kSecondsFromYearOneTo1970 = 62135596800;
// The goal's line makes way for the reward button, which lies below it.
constexpr Vec2 kUpperLine{-29, 18};
constexpr Vec2 kLowerLine{-29, -18};

std::int64_t ticksNow() {
  return (calendar::localSeconds() + kSecondsFromYearOneTo1970) * kTicksPerSecond;
}

std::optional<std::int64_t> firstStart() {
  return parseStoredTime(store::getString(kFirstStartKey));
}

bool isUnlocked(int mission) {
  return GameData::MissionLockOrNot.at(mission) == 1;
}

void unlock(int mission) {
  GameDataManager::Instance->UnlockMission(mission, 1);
  // A countdown left over from an earlier unlock would end this one early.
  store::setString(fmt::format("time{}", mission), "0");
}

}  // namespace

void MissisonManager::noteFirstStart() {
  if (!firstStart()) {
    store::setString(kFirstStartKey, std::to_string(ticksNow()));
  }
}

void MissisonManager::MissionDataInit() {
  noteFirstStart();
  const std::int64_t now = ticksNow();
  // These are full spans of 24 hours, not calendar dates: after a first start at 20:00, day 1
  // begins at 20:00 the next evening. A clock set back before the first start counts as day 0.
  const std::int64_t days =
      std::max<std::int64_t>(0, now - firstStart().value_or(now)) / kTicksPerDay;
  logging::debug("===================={}", days);
  for (int mission = 0; mission < GameData::kMissionCount; ++mission) {
    GameData::MissionStartOrNot.at(mission) = mission <= days ? 1 : 0;
    // Only the mission whose index equals the day count is free. On day 3, missions 0 to 3 have
    // their day, but a locked mission 1 stays locked and is for sale. From day 7 on, none is
    // unlocked here.
    if (mission == days && !isUnlocked(mission)) {
      unlock(mission);
    }
    dressCard(mission);
  }
}

// A countdown that runs out locks its mission, also while the player is looking.
void MissisonManager::onUpdate() {
  for (int mission = 0; mission < GameData::kMissionCount; ++mission) {
    // A locked mission without its cover was still open when its card was last dressed.
    if (!isUnlocked(mission) && !MissionList.at(mission)->activeSelf()) {
      dressCard(mission);
    }
  }
}

void MissisonManager::BuyMission(const std::string& Mission_Num_str) {
  // Expects a mission's index, counted from 0. Text without a leading number makes std::stoi
  // throw.
  const int mission = std::stoi(Mission_Num_str);
  if (isUnlocked(mission)) {
    return;
  }
  const int price = GameData::UnlockMissionCoin.at(mission);
  if (Commondata::coin_count < price) {
    object().hide();
    ShopPanel->show();
    return;
  }
  GameDataManager::Instance->addConin_Count(-price);
  unlock(mission);
  dressCard(mission);
  AudioPlayer::current->coin_use.play();
}

void MissisonManager::dressCard(int mission) {
  // A reward once taken keeps the card open, even if the mission has locked again.
  const bool open = isUnlocked(mission) || GameData::GetMissionReward.at(mission) == 1;
  const bool dayHasCome = GameData::MissionStartOrNot.at(mission) == 1;
  Object& cover = *MissionList.at(mission);
  cover.setActive(!open);
  cover.child("daoju 1").setActive(dayHasCome);
  cover.child("daoju 2").setActive(!dayHasCome);

  const Object& card = *CookieList.at(mission);
  auto& reward = card.child("ButtonReward").require<MissionGet>();
  // Must run before the next line, which reads the check mark that showState sets.
  reward.showState();
  const bool done = reward.isAccomplished() || reward.DuiGou->activeSelf();
  card.child("level").place(done ? kUpperLine : kLowerLine);
  card.child("time").setActive(open && !done);
}

}  // namespace quillby
