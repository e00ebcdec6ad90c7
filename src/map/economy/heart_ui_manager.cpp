/*
 * Keeps the heart countdown as one stored start time and works out everything else from the clock.
 * Every few frames the counter is redrawn and at most one due heart is added, which moves the
 * start on by one heart's worth of seconds. Hearts that came due during a long absence therefore
 * arrive one check after another.
 */
#include "map/economy/heart_ui_manager.h"

#include "data/game_data_manager.h"
#include "map/economy/stored_time.h"

namespace quillby {
namespace {

constexpr int kFramesBetweenChecks = 6;
constexpr int kHeartSeconds = ConfigData::every_heart_need_time;
constexpr const char* kNoCountdown = "0";
constexpr const char* kFullText = "MAX";

bool heartsAreFull() {
  return Commondata::HeartNumber >= ConfigData::maxLife;
}

}  // namespace

void HeartUIManager::onEnable() {
  if (Commondata::HeartNumber < 0) {
    GameDataManager::Instance->setHeartNum(0);
  }
  showCountdown();
}

void HeartUIManager::onUpdate() {
  if (Time::frameCount() % kFramesBetweenChecks != 0) {
    return;
  }
  if (heartsAreFull()) {
    GameDataManager::Instance->setHeartTime(kNoCountdown);
    showCountdown();
  } else {
    countHeartTime();
  }
}

void HeartUIManager::countHeartTime() {
  showCountdown();
  // The heart is added only once the full time has been exceeded, not when it is just reached.
  if (GetTimeStamp() - countdownStart() > kHeartSeconds) {
    AddOneHeart();
  }
}

void HeartUIManager::AddOneHeart() {
  if (heartsAreFull()) {
    return;
  }
  GameDataManager& game = *GameDataManager::Instance;
  game.setHeartNum(Commondata::HeartNumber + 1);
  // Left standing with full hearts, an old time would pay back the next one lost at once.
  game.setHeartTime(heartsAreFull() ? kNoCountdown
                                    : std::to_string(countdownStart() + kHeartSeconds));
  heart_num->setNumber(Commondata::HeartNumber);
}

void HeartUIManager::subtractHeart() {
  GameDataManager::Instance->setHeartNum(std::max(0, Commondata::HeartNumber - 1));
  showCountdown();
}

std::string HeartUIManager::ConvertTime(std::int64_t elapsed, int needed) {
  const std::int64_t left = std::max<std::int64_t>(0, needed - elapsed);
  // Minutes do not roll over into hours: 55 of 600 seconds gives "09:05", and 0 of 3900 gives
  // "65:00".
  return fmt::format("{:02}:{:02}", left / 60, left % 60);
}

std::int64_t HeartUIManager::countdownStart() {
  GameDataManager& game = *GameDataManager::Instance;
  const std::int64_t now = GetTimeStamp();
  // A time that cannot be read, or one in the future after the clock was set back, becomes now.
  const std::int64_t begun = std::min(parseStoredTime(game.getHeartTime()).value_or(now), now);
  game.setHeartTime(std::to_string(begun));
  return begun;
}

void HeartUIManager::showCountdown() {
  heart_num->setNumber(Commondata::HeartNumber);
  heart_cd->text = kFullText;
  if (heartsAreFull()) {
    return;
  }
  const std::int64_t elapsed = GetTimeStamp() - countdownStart();
  // Counts to full hearts, not to the next one: with two missing it is two periods from the start.
  const int needed = (ConfigData::maxLife - Commondata::HeartNumber) * kHeartSeconds;
  if (elapsed < needed) {
    heart_cd->text = ConvertTime(elapsed, needed);
  }
}

}  // namespace quillby
