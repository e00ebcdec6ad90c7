/*
 * Keeps the sign-in, achievement percentages and scores as integers in the store, under a key
 * prefix for each kind of result. The reporting functions go through `keepHighest()`, so a lower
 * value never replaces a higher one. Delayed answers and the two screens go through
 * `OutsideScreens`, which has to exist by then.
 */
#include "platform/outside/game_service.h"

#include <algorithm>
#include <limits>

#include "platform/outside/outside_screens.h"
#include "platform/storage/store.h"

namespace quillby {
namespace {

constexpr const char* kSignedInKey = "platform.profile.signedIn";
constexpr const char* kAchievementPrefix = "platform.profile.achievement.";
constexpr const char* kLeaderboardPrefix = "platform.profile.leaderboard.";
constexpr float kSignInSeconds = 0.2f;

void keepHighest(const std::string& key, int value) {
  if (value > store::getInt(key)) {
    store::setInt(key, value);
  }
}

}  // namespace

bool GameService::isSignedIn() {
  return store::getInt(kSignedInKey) == 1;
}

void GameService::signIn(Tracked& asker, std::function<void(bool)> answer) {
  // The service itself is the asker given to `answerLater()`, so the sign-in is stored even if the
  // real asker has gone; only the answer is dropped.
  const auto finish = [asker = Ref(asker), answer = std::move(answer)] {
    store::setInt(kSignedInKey, 1);
    if (asker) {
      answer(true);
    }
  };
  OutsideScreens::Instance->answerLater(*this, finish, kSignInSeconds);
}

void GameService::loadFriends(Tracked& asker,
                              std::function<void(bool, const std::vector<PlayerProfile>&)> answer) {
  OutsideScreens::Instance->answerLater(asker, [this, answer = std::move(answer)] {
    // Sign-in is looked up when the answer is due, not when it was asked for.
    answer(isSignedIn(), isSignedIn() ? friends : std::vector<PlayerProfile>());
  });
}

void GameService::reportProgress(const std::string& achievement, double percent) {
  // The cast cuts off the fraction: 99.9 is kept as 99.
  keepHighest(kAchievementPrefix + achievement, static_cast<int>(std::clamp(percent, 0.0, 100.0)));
}

int GameService::progressOf(const std::string& achievement) {
  return store::getInt(kAchievementPrefix + achievement);
}

void GameService::reportScore(std::int64_t score, const std::string& leaderboard) {
  // Scores are stored as int, so 3000000000 is kept as 2147483647.
  const auto kept = std::clamp<std::int64_t>(score, 0, std::numeric_limits<int>::max());
  keepHighest(kLeaderboardPrefix + leaderboard, static_cast<int>(kept));
}

int GameService::scoreOf(const std::string& leaderboard) {
  return store::getInt(kLeaderboardPrefix + leaderboard);
}

void GameService::showAchievements() {
  OutsideScreens::Instance->open(OutsideScreens::Instance->achievements);
}

void GameService::showLeaderboards() {
  OutsideScreens::Instance->open(OutsideScreens::Instance->leaderboards);
}

}  // namespace quillby
