/*
 * Records a won level and spends the heart that a level costs. A win runs through `windata`, which
 * counts it, lets `raiseResult` lift the stars and best score, and then reports to the
 * achievements. Level numbers count from 1 while the rows of `level_infos` count from 0, so each
 * lookup subtracts one. `subtractHeart` also times the reminder for full hearts.
 */
#include <charconv>

#include "data/game_data_manager.h"
#include "level_ui/game_ui_manager.h"
#include "map/road/title_path.h"
#include "services/notification_controller.h"
#include "services/social/submit_achievement.h"

namespace quillby {
namespace {

constexpr const char* kStarTotalKey = "SnowTotalNumber";
constexpr const char* kWinRunKey = "PassFiveLevel";
/// The level whose win unlocks each mission.
constexpr std::array kMissionLevels{10, 20, 30, 39, 49, 54, 57};

/// The numbers of a level's result.
enum { kStars, kBestScore, kWins, kResultLength };

// No reminder is sent between these hours.
constexpr int kEveningHour = 20;
constexpr int kMorningHour = 8;

// `from_chars` leaves its target untouched when the text starts with no number or the number
// overflows, so the fallback comes back.
std::int64_t numberIn(std::string_view text, std::int64_t fallback) {
  std::from_chars(text.data(), text.data() + text.size(), fallback);
  return fallback;
}

/// Stretches a wait that would end at night until the morning.
std::int64_t outsideTheNight(std::int64_t wait) {
  const DateTime due = calendar::fromLocalSeconds(calendar::localSeconds() + wait);
  if (due.hour >= kMorningHour && due.hour < kEveningHour) {
    return wait;
  }
  // Due at 22:30:15, `hours` is 10, and 600 - 30 minutes less 15 seconds are added, which ends at
  // 08:00:00. The remainder by 24 serves the hours after midnight: 03:00 gives 5.
  const std::int64_t hours = (kMorningHour + 24 - due.hour) % 24;
  return wait + (hours * 60 - due.minute) * 60 - due.second;
}

}  // namespace

void GameUIManager::windata(int stars, std::int64_t score) {
  setThroughFiveConsecutiveNumber(currentLevel);
  GlobalDataRecord& data = GameDataManager::Instance->data;
  // Levels skipped on the way get zeroed rows, which keeps the `at()` below in range.
  if (currentLevel > std::ssize(data.level_infos)) {
    data.level_infos.resize(currentLevel, std::vector<int>(kResultLength));
    TitlePath::isMoved = true;
  }
  GameData::LevelPlayTime = ++data.level_infos.at(currentLevel - 1).at(kWins);
  // `raiseResult` saves only when a result rises; otherwise the new win count still needs its own
  // save.
  if (!raiseResult(stars, score)) {
    data.Set_level_infos();
  }
  data.level_num = std::max<int>(data.level_num, currentLevel);
  submitResult(stars);
}

void GameUIManager::submitResult(int stars) {
  SubmitAchievement& achievements = *SubmitAchievement::Instance();
  if (stars == kStarCount) {
    achievements.submitLevelStar();
  }
  achievements.submitLevelNumber();
  achievements.submitStarsNumber();
  achievements.Leaderboards();
}

bool GameUIManager::raiseResult(int stars, std::int64_t score) {
  GlobalDataRecord& data = GameDataManager::Instance->data;
  if (currentLevel > std::ssize(data.level_infos)) {
    return false;
  }
  std::vector<int>& result = data.level_infos.at(currentLevel - 1);
  // A lower score is clamped up to the old best, so the best cannot fall.
  const int best = static_cast<int>(
      std::clamp<std::int64_t>(score, result.at(kBestScore), std::numeric_limits<int>::max()));
  const bool moreStars = stars <= kStarCount && stars > result.at(kStars);
  if (!moreStars && best == result[kBestScore]) {
    return false;
  }
  if (moreStars) {
    // Only the gain is added: going from 1 star to 3 adds 2. The row must still hold the old stars
    // here.
    store::setInt(kStarTotalKey, store::getInt(kStarTotalKey) + stars - result[kStars]);
    result[kStars] = stars;
  }
  result[kBestScore] = best;
  data.Set_level_infos();
  return true;
}

// With "4,5" stored, winning level 6 stores "4,5,6" and reports 3; winning level 9 instead empties
// the run and reports 0.
void GameUIManager::setThroughFiveConsecutiveNumber(int level) {
  std::string run = store::getString(kWinRunKey);
  if (run.empty()) {
    run = std::to_string(level);
  } else if (numberIn(run.substr(run.rfind(',') + 1), level) == level - 1) {
    run += fmt::format(",{}", level);
  } else {
    run.clear();
  }
  store::setString(kWinRunKey, run);
  const int length = run.empty() ? 0 : static_cast<int>(std::ranges::count(run, ',')) + 1;
  SubmitAchievement::Instance()->submitPassFiveLevel(length);
}

void GameUIManager::MissionUpdata(int level) {
  const auto found = std::ranges::find(kMissionLevels, level);
  if (found != kMissionLevels.end()) {
    GameDataManager::Instance->UnlockMission(static_cast<int>(found - kMissionLevels.begin()), 1);
  }
}

void GameUIManager::subtractHeart() {
  if (std::exchange(heartTaken_, true)) {
    return;
  }
  GameDataManager& saved = *GameDataManager::Instance;
  // A level can be started without a heart, from the replay page for one.
  if (saved.getHeartNum() > 0) {
    saved.decrHeartNum();
  }
  const std::int64_t now = GetTimeStamp();
  // A stored "0" is taken as no refill running; a refill under way keeps its start.
  if (saved.getHeartTime() == "0") {
    saved.setHeartTime(std::to_string(now));
  }
  const std::int64_t missing = ConfigData::maxLife - saved.getHeartNum();
  if (missing > 0) {
    // A start later than now, as after the clock was set back, counts as now, so the time passed
    // cannot be negative.
    const std::int64_t refillBegan =
        std::clamp<std::int64_t>(numberIn(saved.getHeartTime(), now), 0, now);
    const std::int64_t wait = missing * ConfigData::every_heart_need_time - (now - refillBegan);
    NotificationController::main->HeartFullNitificotion(
        static_cast<int>(outsideTheNight(std::max<std::int64_t>(wait, 0))));
  }
}

}  // namespace quillby
