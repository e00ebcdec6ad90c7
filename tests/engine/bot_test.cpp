/*
 * Lets the bot play whole levels and checks that the runs are sound, end with a result and can be
 * repeated from their seed. The fixture turns the sketches of one text file into level files in a
 * temporary folder, and play() points the game at that folder and fails the test on trouble. The
 * board check is tested apart from this, on a small board with a piece put into a hole by hand.
 */
#include "playtest/bot/bot.h"

#include <numeric>

#include "data/level/level_map_manager.h"
#include "data/settings.h"
#include "goals/authoring/sketch.h"
#include "playtest/bot/board_checks.h"
#include "types/small_board.h"

namespace quillby {
namespace {

constexpr int kPlainLevel = 261;
constexpr int kTimedLevel = 269;

/// Has the bot play the boards of mixed_levels.txt.
class Bot : public testing::Test {
 protected:
  // Each sketch becomes a level file under its own number. The numbers are kept so that tests can
  // go through all levels without naming them.
  Bot() {
    const auto file = std::filesystem::path(QUILLBY_SOURCE_DIR) / "tests/engine/mixed_levels.txt";
    for (const auto& [number, level] : sketch::readAll(readFile(file).value(), file.string())) {
      LevelMapManager::CreateLevelMapXmlFile(level, number, folder_.path());
      numbers.push_back(number);
    }
  }

  // Returns the run even when it was not sound, because the expectation does not stop the test.
  // The message carries level, seed and settings, which is what is needed to repeat the game.
  LevelRun play(int level, std::uint64_t seed, const std::string& settings = "{}",
                float thinkSeconds = kThinkSeconds) {
    const LevelRun run =
        playLevel({.seed = seed,
                   .level = level,
                   .settings = settings,
                   .prepare = [this] { Settings::current().levelFolder = folder_.path(); }},
                  thinkSeconds);
    EXPECT_TRUE(run.isSound()) << "level " << level << ", seed " << seed << ", " << settings << ": "
                               << run.trouble;
    return run;
  }

  // Ten games: for each of the two shapes the four directions of gravity, and one in which pieces
  // appear in place.
  void playEveryKindOfBoard(int level, std::uint64_t seed) {
    for (const char* type : {"square", "hexagon"}) {
      for (const char* gravity : {"up", "down", "left", "right"}) {
        play(level, seed, fmt::format(R"({{"boardType": "{}", "gravity": "{}"}})", type, gravity));
      }
      play(level, seed, fmt::format(R"({{"boardType": "{}", "newPieceMode": "appear"}})", type));
    }
  }

  std::vector<int> numbers;

 private:
  TempFolder folder_;
};

TEST_F(Bot, ThinksBeforeEachMoveOnlyAgainstTheClock) {
  const LevelRun quick = play(kTimedLevel, 3, "{}", 2.f);
  const LevelRun slow = play(kTimedLevel, 3, "{}", 4.5f);
  EXPECT_LT(slow.moves, quick.moves);
  for (const auto& [think, run] : {std::pair{2.f, quick}, std::pair{4.5f, slow}}) {
    // Starting from 0L makes the sum run in long rather than int. What is left after taking away
    // the frames of the turns has to cover the thinking: 10 moves at 2 seconds need at least 20
    // seconds' worth of frames.
    const std::int64_t turning = std::accumulate(run.turnFrames.begin(), run.turnFrames.end(), 0L);
    EXPECT_GE(run.frames - turning, run.moves * think * Time::kFramesPerSecond) << think << " s";
  }
  // Without a clock the thinking time must not influence the game, so the hash is the same with
  // 4.5 seconds as with the default.
  EXPECT_EQ(play(kPlainLevel, 3, "{}", 4.5f).hash, play(kPlainLevel, 3).hash);
}

using BotSoak = Bot;

TEST(BoardCheck, APieceInAHoleIsUnseenAndPassesItOnlyWhileStillComingIn) {
  struct Case {
    const char* settings;
    /// The hole that is given the piece of the bottom left cell.
    Cell hole;
    bool fails;
  };
  // The hole in the middle of the grid, and the frame of holes round it.
  for (const auto& [settings, hole, fails] : {
           // The first entry names Case so that the type of the list can be deduced; the others
           // can then do with bare braces. With gravity down pieces come in from above, so the
           // hole at 2,4 passes and the one at 2,0 below the grid fails.
           Case{"", {2, 2}, true},
           {"", {2, 4}, false},
           {"", {2, 0}, true},
           {R"("gravity": "left")", {4, 2}, false},
           {R"("boardType": "hexagon")", {2, 2}, true},
           {R"("boardType": "hexagon")", {2, 4}, false},
           // Sideways on hexagons pieces come along the slants, from the edge that the fall leaves.
           {R"("boardType": "hexagon", "gravity": "left")", {2, 2}, true},
           {R"("boardType": "hexagon", "gravity": "right")", {2, 2}, true},
           {R"("boardType": "hexagon", "gravity": "left")", {4, 2}, false},
           {R"("boardType": "hexagon", "gravity": "left")", {0, 2}, true},
           {R"("boardType": "hexagon", "gravity": "right")", {0, 2}, false},
       }) {
    SCOPED_TRACE(fmt::format("{} at {},{}", settings, hole.x, hole.y));
    SmallBoard board(". . . / . - . / . . .", "", settings);
    GameManager& gm = SmallBoard::gm();
    Board& cell = gm.board(hole.x, hole.y);
    Board& source = gm.board(1, 1);
    cell.setPiece(source.piece());
    source.setPiece(nullptr);
    // Brings the view in line with the new cell before its tint is read.
    cell.snapView();
    // The game shows it wherever the check sees it.
    EXPECT_EQ(cell.piece()->thisPiece->tint.a, fails ? 1 : 0);
    if (fails) {
      EXPECT_THAT([&] { checkBoard(gm); }, testing::ThrowsMessage<DriverError>(
                                               testing::HasSubstr("a piece rests in a hole")));
    } else {
      EXPECT_NO_THROW(checkBoard(gm));
    }
  }
}

TEST_F(Bot, PlaysMixedMechanicsToAResult) {
  for (const int level : numbers) {
    EXPECT_GT(play(level, 1).moves, 0);
  }
}

TEST_F(Bot, PlaysEveryBoardShapeGravityAndRefill) {
  playEveryKindOfBoard(kPlainLevel, 1);
}

TEST_F(Bot, OneSeedGivesOneGameWithOrWithoutPools) {
  const LevelRun first = play(265, 7);
  EXPECT_EQ(play(265, 7).hash, first.hash);
  // Pooling may change how objects are reused but not what happens in the game. Seed 8 then shows
  // that the hash does tell games apart.
  EXPECT_EQ(play(265, 7, R"({"pooling": false})").hash, first.hash);
  EXPECT_NE(play(265, 8).hash, first.hash);
}

TEST_F(BotSoak, NeverHangs) {
  for (std::uint64_t seed = 2; seed <= 12; ++seed) {
    for (const int level : numbers) {
      play(level, seed);
    }
    // The remainder walks through the levels as the seed grows, so the costly round of ten games
    // is spread over them instead of being played on every level.
    playEveryKindOfBoard(numbers[seed % numbers.size()], seed);
  }
}

}  // namespace
}  // namespace quillby
