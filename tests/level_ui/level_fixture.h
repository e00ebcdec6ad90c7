#pragma once

#include "data/game_data_manager.h"
#include "engine/game_manager.h"
#include "goals/winning_conditions.h"
#include "level_ui/game_ui_manager.h"
#include "playtest/driver/driver.h"

namespace quillby {

/// Plays a small level whose first move, `matchApples`, takes three apples.
class LevelInterface : public testing::Test {
 protected:
  static constexpr const char* kGrid = R"(
      r r b r y
      g y g y b
      y b y b g
      b g b g y)";

  /// Opens level `number` with these header lines, and waits for the first turn.
  void open(int number, const std::string& header, const std::string& grid = kGrid) {
    game.reset();
    options.scene = "GameScene";
    options.level = number;
    options.sketches[number] = header + "\n" + grid;
    // Every guide has been seen.
    options.stored["GuideDatas_guide_level"] = Commondata::GameTotalLevelNumber;
    game.emplace(options);
    game->waitUntil(Driver::isPlayersTurn, "the first turn");
  }

  void matchApples() { game->swap({4, 4}, {3, 4}); }

  static GameUIManager& gum() { return *QVXUtils::gm->gum; }
  static WinningConditions& goals() { return *QVXUtils::wc; }
  static GlobalDataRecord& saved() { return Records::get().global; }

  DriverOptions options{.settings = R"({"adNetworkEnabled": false, "videoAdsEnabled": false})"};
  std::optional<Driver> game;
};

}  // namespace quillby
