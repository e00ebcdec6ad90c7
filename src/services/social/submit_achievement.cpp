/*
 * Turns stored progress into percentages for achievements and scores for leaderboards. The
 * achievements go through report, which picks the id by its place in the settings and does nothing
 * while the player is signed out. Tiered achievements add their step to the first place of their
 * group, so the target tables and the places must agree.
 */
#include "services/social/submit_achievement.h"

#include "data/game_data_manager.h"
#include "data/settings.h"
#include "platform/outside/game_service.h"

namespace quillby {
namespace {

/// Places in the list of achievement ids.
enum Achievement {
  // Each group starts where the one before ends: three level targets take places 0 to 2, so the
  // stars start at 3 and their four targets end at 6.
  FirstLevels = 0,
  FirstStars = 3,
  FirstThreeStars = 7,
  BearWins = 11,
  LastMove = 12,
  TenMoves = 13,
  WinsInARow = 14
};

void report(std::size_t achievement, int reached = 1, int target = 1) {
  if (GameService::isSignedIn()) {
    // 25 stars towards 50 report 50 percent. The floating-point 100.0 keeps the division from
    // dropping fractions. at() throws if the settings hold too few ids.
    GameService::reportProgress(Settings::current().googleAchievementId.at(achievement),
                                100.0 * reached / target);
  }
}

int levelsPassed() {
  // The current level is not yet passed: at level 11 ten are, which completes the first target.
  return GameDataManager::Instance->getCurrentLevelNum() - 1;
}

int starsCollected() {
  return store::getInt("SnowTotalNumber");
}

}  // namespace

void SubmitAchievement::submitLevelNumber() {
  for (std::size_t step = 0; step < kLevelTargets.size(); ++step) {
    report(FirstLevels + step, levelsPassed(), kLevelTargets[step]);
  }
}

void SubmitAchievement::submitStarsNumber() {
  for (std::size_t step = 0; step < kStarTargets.size(); ++step) {
    report(FirstStars + step, starsCollected(), kStarTargets[step]);
  }
}

void SubmitAchievement::submitLevelStar() {
  for (std::size_t step = 0; step < kThreeStarLevels.size(); ++step) {
    // The match is exact, so level 50 reports place 8 alone and level 51 reports nothing.
    if (GameDataManager::Instance->getLevelNumber() == kThreeStarLevels[step]) {
      report(FirstThreeStars + step);
    }
  }
}

void SubmitAchievement::submitBeatDragonTimes() {
  report(BearWins, store::getInt("BeatDragonTimes"), kBearWins);
}

void SubmitAchievement::submitLastStepCompleteLevel() {
  report(LastMove);
}

void SubmitAchievement::submitPassLevelUseTenStep() {
  report(TenMoves);
}

void SubmitAchievement::submitPassFiveLevel(int times) {
  // A sixth win in a row reports the achievement again.
  if (times >= kWinsInARow) {
    report(WinsInARow);
  }
}

void SubmitAchievement::Leaderboards() {
  if (GameService::isSignedIn()) {
    // The binding goes by position: the levels' board comes first, then the stars'.
    const auto& [levels, stars] = Settings::current().googleLoaderBoardId;
    GameService::reportScore(levelsPassed(), levels);
    GameService::reportScore(starsCollected(), stars);
  }
}

}  // namespace quillby
