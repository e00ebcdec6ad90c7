#include "goals/winning_conditions.h"
#include "level_ui/game_ui_manager.h"
#include "playtest/bot/bot.h"

namespace quillby {
namespace {

constexpr int kLevel = 100;
/// Far longer than any end takes on a square board of three colours.
constexpr float kPatienceSeconds = 60;

/// An open 8 x 8 board of three colours, on hexagons (they line up three ways) by the settings.
DriverOptions hexagonOfThreeColours(std::uint64_t seed, std::string settings) {
  std::string sketch = "moves 30\ncolours b y r\ngoals b:999 y:999 r:999\n";
  for (int row = 0; row < 8; ++row) {
    sketch += ". . . . . . . .\n";
  }
  return {.seed = seed,
          .scene = "GameScene",
          .level = kLevel,
          .sketches = {{kLevel, sketch}},
          .stored = {{"global_item_level_num", kLevel - 1}, {"global_item_isRated", 1}},
          .settings = std::move(settings),
          .inMemory = true};
}

TEST(Cascades, AHexagonOfThreeColoursGivesTheTurnAndEndsOnEverySeed) {
  struct Case {
    const char* settings;
    std::uint64_t seeds;
  };
  for (const auto& [settings, seeds] :
       {Case{R"({"boardType": "hexagon"})", 12},
        Case{R"({"boardType": "hexagon", "gravity": "up"})", 4},
        Case{R"({"boardType": "hexagon", "newPieceMode": "appear"})", 4}}) {
    for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
      SCOPED_TRACE(fmt::format("{}, seed {}", settings, seed));
      Driver game(hexagonOfThreeColours(seed, settings));
      game.waitUntil(Driver::isPlayersTurn, "the first turn", kPatienceSeconds);
      GameManager& gm = *QVXUtils::gm;
      const std::vector<Swap> swaps = possibleSwaps(gm);
      ASSERT_FALSE(swaps.empty());
      // The first match wins.
      const auto before = gm.matchCount;
      dragSwap(game, swaps.front());
      game.waitUntil([&] { return gm.matchCount != before; }, "the match");
      std::ranges::copy(gm.matchCount, QVXUtils::wc->numToGet.begin());

      const GameUIManager& ui = *gm.gum;
      game.waitUntil([&] { return ui.GameWinPanel && ui.GameWinPanel->isActive(); },
                     "the win panel", kPatienceSeconds);
      EXPECT_TRUE(std::ranges::none_of(gm.cells(), [](const Board* cell) {
        return cell->isFilled() && !cell->holds(piece_type::kNormal) &&
               !cell->holds(piece_type::kCoin);
      }));
    }
  }
}

}  // namespace
}  // namespace quillby
