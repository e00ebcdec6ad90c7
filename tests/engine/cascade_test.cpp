#include "goals/winning_conditions.h"
#include "level_ui/game_ui_manager.h"
#include "playtest/bot/bot.h"

namespace quillby {
namespace {

constexpr int kLevel = 100;
/// Far longer than any end takes on a square board of three colours.
constexpr float kPatienceSeconds = 60;

/// The level of the sketch's rows, of three colours, on the board of the settings.
DriverOptions threeColours(std::uint64_t seed, std::string_view rows, std::string settings) {
  const std::string sketch =
      fmt::format("moves 30\ncolours b y r\ngoals b:999 y:999 r:999\n{}", rows);
  return {.seed = seed,
          .scene = "GameScene",
          .level = kLevel,
          .sketches = {{kLevel, sketch}},
          .stored = {{"global_item_level_num", kLevel - 1}, {"global_item_isRated", 1}},
          .settings = std::move(settings),
          .inMemory = true};
}

/// An open board of three colours, on hexagons (they line up three ways) by the settings.
DriverOptions hexagonOfThreeColours(std::uint64_t seed, std::string settings, int side = 8) {
  std::string rows;
  for (int row = 0; row < side; ++row) {
    for (int column = 0; column < side; ++column) {
      rows += ". ";
    }
    rows += "\n";
  }
  return threeColours(seed, rows, std::move(settings));
}

struct Opening {
  bool lined;
  std::int64_t framesToTheTurn;
  std::int64_t scoreAtTheTurn;
};

Opening open(DriverOptions options) {
  Driver game(std::move(options));
  const GameManager& gm = *QVXUtils::gm;
  const bool lined = std::ranges::any_of(
      gm.cells(), [&](Board* cell) { return gm.linesThrough(*cell).countWith(1) > 0; });
  const std::int64_t start = Time::frameCount();
  game.waitUntil(Driver::isPlayersTurn, "the first turn");
  return {lined, Time::frameCount() - start, gm.score};
}

TEST(Cascades, AHexagonOfThreeColoursStartsWithoutALineAndAsSoonAsASquare) {
  for (int side = 5; side <= 9; ++side) {
    const Opening square = open(hexagonOfThreeColours(1, "{}", side));
    ASSERT_FALSE(square.lined);
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
      SCOPED_TRACE(fmt::format("{} x {}, seed {}", side, side, seed));
      const Opening hexagon =
          open(hexagonOfThreeColours(seed, R"({"boardType": "hexagon"})", side));
      EXPECT_FALSE(hexagon.lined);
      EXPECT_EQ(hexagon.framesToTheTurn, square.framesToTheTurn);
      EXPECT_EQ(hexagon.scoreAtTheTurn, 0);
      // The removal of lines gives up with an error only where no colour can break them.
      EXPECT_THAT(logging::take(logging::Level::Error), testing::IsEmpty());
    }
  }
}

TEST(Cascades, CellsThatStartEmptyFillWithoutALineWhereAColourCan) {
  // The corner starts empty below two blues and beside two reds (in a line on squares only), and
  // is filled before the first turn: from the left edge with gravity right, or in place.
  constexpr std::string_view kRows = ". . . . .\n. . . . .\nb . . . .\nb . . . .\n! r r . .\n";
  for (const char* settings : {R"({"gravity": "right"})", R"({"newPieceMode": "appear"})",
                               R"({"boardType": "hexagon", "newPieceMode": "appear"})"}) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
      SCOPED_TRACE(fmt::format("{}, seed {}", settings, seed));
      EXPECT_EQ(open(threeColours(seed, kRows, settings)).scoreAtTheTurn, 0);
    }
  }
}

TEST(Cascades, AColouredPieceOfAnotherKindFallsToRestWithoutALine) {
  // A blue countdown bomb falls onto two blues: in a column on either board.
  constexpr std::string_view kRows = "cb . . . .\n! . . . .\nb . . . .\nb . . . .\n. . . . .\n";
  for (const char* settings : {"{}", R"({"boardType": "hexagon"})"}) {
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
      SCOPED_TRACE(fmt::format("{}, seed {}", settings, seed));
      Driver game(threeColours(seed, kRows, settings));
      game.waitUntil(Driver::isPlayersTurn, "the first turn");
      const GameManager& gm = *QVXUtils::gm;
      EXPECT_EQ(gm.score, 0);
      EXPECT_TRUE(std::ranges::any_of(
          gm.cells(), [](const Board* cell) { return cell->holds(piece_type::kCountDownBoom); }));
    }
  }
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
