#pragma once

#include "services/singleton.h"

namespace quillby {

/// Reports the player's progress to the game service: fifteen achievements and two leaderboards.
/// While the player is signed out nothing is reported, and nothing is kept for later.
class SubmitAchievement : public Singleton<SubmitAchievement> {
 public:
  // What the achievements ask for, in the order of their ids.
  static constexpr std::array kLevelTargets{10, 50, 100};
  static constexpr std::array kStarTargets{50, 100, 200, 300};
  static constexpr std::array kThreeStarLevels{15, 50, 80, 100};
  static constexpr int kBearWins = 6;
  static constexpr int kWinsInARow = 5;

  void submitLevelNumber();
  void submitStarsNumber();
  /// For a three-star win of the chosen level.
  void submitLevelStar();
  void submitBeatDragonTimes();
  void submitLastStepCompleteLevel();
  void submitPassLevelUseTenStep();
  /// `times` is the number of levels won in a row.
  void submitPassFiveLevel(int times);
  void Leaderboards();
};

}  // namespace quillby
