/*
 * Loads each shipped level to check its size, limit and layout, and then plays each one to a
 * result. The first test looks at the loaded files alone, while the second opens the game scene
 * and reads the live level through the global QVXUtils::gm. It notes on the way which levels use
 * which kinds, and judges that tally after the last level.
 */
#include <map>
#include <set>

#include "data/game_data.h"
#include "data/level/level_map_manager.h"
#include "data/settings.h"
#include "level_ui/game_ui_manager.h"
#include "playtest/bot/bot.h"

namespace quillby {
namespace {

constexpr int kLevels = Commondata::GameTotalLevelNumber;

TEST(ShippedLevels, FitTheScreenKeepTheirLimitsAndShareNoLayout) {
  constexpr int kLargestSide = 11;
  std::vector<LevelLayout> layouts;
  for (int number = 1; number <= kLevels; ++number) {
    SCOPED_TRACE(number);
    // The settings may ask for hexagons, on which lines run otherwise.
    Settings::current().boardType = BoardType::Hexagon;
    EXPECT_NO_THROW(LevelMapManager::load(number));
    Settings::current() = {};
    const LevelFile level = LevelMapManager::load(number);
    EXPECT_LE(std::max(level.info.boardWidth, level.info.boardHeight), kLargestSide);
    EXPECT_NE(level.goals.isMaxMovesGame, level.goals.isTimerGame);
    if (level.goals.isMaxMovesGame) {
      EXPECT_THAT(level.goals.allowedMoves, testing::AllOf(testing::Ge(15), testing::Le(50)));
    }
    LevelLayout shape = level.layout;
    // Colours are left out, so two levels that differ in nothing else count as one layout.
    shape.colorArray.clear();
    shape.colorWeight.clear();
    // The search runs before this level is added, so without a match it ends at index number - 1
    // and gives number. A layout equal to that of level 3 would give 3.
    EXPECT_EQ(std::ranges::find(layouts, shape) - layouts.begin() + 1, number);
    layouts.push_back(std::move(shape));
  }
}

TEST(ShippedLevelsSoak, UseEveryKindAtLeastFiveTimesAndPlayToAResult) {
  // Holds level numbers, so a kind that occurs ten times in one level counts once.
  std::map<std::string, std::set<int>> levelsWith;
  for (int number = 1; number <= kLevels; ++number) {
    Driver game({.scene = "GameScene", .level = number, .inMemory = true});
    game.step(2);
    const auto note = [&](const char* table, int kind) {
      levelsWith[fmt::format("{} {}", table, kind)].insert(number);
    };
    const auto& goals = QVXUtils::gm->gum->typeList;
    EXPECT_THAT(goals.size(), testing::AllOf(testing::Ge(1), testing::Le(4))) << number;
    for (const GoalRow& goal : goals) {
      note("goal", static_cast<int>(goal.kind));
    }
    for (const Board* cell : QVXUtils::gm->cells()) {
      note("piece", cell->isFilled() ? cell->pd()->typeNumber : piece_type::kNormal);
      for (const PanelInfo& layer : *cell->panel.pi) {
        note("panel", layer.pnd->typeNumber);
      }
    }
    if (std::ranges::any_of(QVXUtils::gm->walls(), &SubBoardPanel::isSolid)) {
      note("wall", wall_type::kWall);
    }
    const LevelRun run = playLevel(game, 1);
    EXPECT_TRUE(run.isSound()) << "level " << number << ": " << run.trouble;
  }
  // A kind gets its entry when it is first seen, so one that no level uses is caught here and not
  // by the loop below.
  EXPECT_EQ(levelsWith.size(), int{piece_type::kCount} + panel_type::kCount +
                                   static_cast<int>(GoalKind::Chocolate) + 1);
  for (const auto& [kind, levels] : levelsWith) {
    EXPECT_GE(levels.size(), 5) << kind;
  }
}

}  // namespace
}  // namespace quillby
