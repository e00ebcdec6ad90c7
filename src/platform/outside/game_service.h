#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/art.h"
#include "platform/scene/component.h"

namespace quillby {

struct PlayerProfile {
  std::string name;
  /// Null for a player without a picture.
  std::shared_ptr<const Image> picture;
};

/// The stand-in for a phone's game service: one profile on this machine, whose sign-in,
/// achievements and best scores are kept with the save. Answers come in later frames, and only to
/// an asker that is still there.
class GameService : public Component {
 public:
  static inline Ref<GameService> Instance;

  /// A local profile has neither a picture nor friends.
  PlayerProfile localPlayer;
  std::vector<PlayerProfile> friends;

  static bool isSignedIn();
  void signIn(Tracked& asker, std::function<void(bool success)> answer);
  /// Fails, with nobody on the list, while the player is signed out.
  void loadFriends(Tracked& asker,
                   std::function<void(bool success, const std::vector<PlayerProfile>&)> answer);

  /// Keeps the highest percentage so far, in whole numbers; 100 unlocks the achievement.
  static void reportProgress(const std::string& achievement, double percent);
  static int progressOf(const std::string& achievement);
  /// Keeps the best score so far.
  static void reportScore(std::int64_t score, const std::string& leaderboard);
  static int scoreOf(const std::string& leaderboard);

  static void showAchievements();
  static void showLeaderboards();

  void onCreate() override { Instance = this; }
};

}  // namespace quillby
