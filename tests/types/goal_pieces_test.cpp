/*
 * Plays single moves on small boards and checks how goal pieces are collected, paid out, spawned
 * and lost. Simple moves go through `expectCases`, which compares the board and the goals left;
 * the rest build a `SmallBoard`, act by `hit` or `draggedFromHere`, and let the driver run before
 * reading the counters. `gm()` and `wc()` are static and reach the running game, so they belong to
 * the board last built.
 */
#include "data/game_data_manager.h"
#include "types/pieces/count_down_boom.h"
#include "types/small_board.h"

namespace quillby {
namespace {

using enum GoalKind;

// clang-format off
TEST(GoalPieces, MatchesAndPowersCollectThem) {
  // Cells count from 1 at the bottom left, so {3, 3} is the red plant that ends the top row.
  // Dropped to {3, 2} it completes the middle row: the `l` and the `i` beside that row go and the
  // `k` becomes an `l`, which leaves 2 of each 3 wanted. In the last case nothing clears, so the
  // cells show "." and not "!".
  expectCases({
      {"a match beside them", "l k r / r r . / i . .", {3, 3}, Cell{3, 2},
       "! l . / ! ! ! / ! . .", "goals lollipop:3 silver:3", {{Lollipop, 2}, {SilverCoin, 2}}},
      {"a power over them", "h l k", {1, 1}, {}, "! ! l", "goals lollipop:3", {{Lollipop, 2}}},
      {"coloured ones join lines", ". . r . / cr er . . ", {3, 2}, Cell{3, 1},
       ". . . . / ! ! ! .", "goals r:5", {{Colour, 2}}},
      {"a closed pop piece does not", ". . r . / r or . .", {3, 2}, Cell{3, 1},
       ". . . . / . o . ."},
  });
}
// clang-format on

TEST(GoalPieces, LeaveTheirListsHoweverTheyGo) {
  // The two ways reach different pieces: the rainbow acts on red over the whole board, while the
  // line piece sweeps row 2 and leaves the piece at {1, 1} alone.
  for (const bool byRainbow : {false, true}) {
    SmallBoard board("w r . / hb or qr / er . .");
    ASSERT_EQ(board.wc().PopList.size(), 2);
    ASSERT_EQ(board.wc().CrystalBallList.size(), 1);
    if (byRainbow) {
      board.gm().draggedFromHere({1, 3}, {2, 3});
    } else {
      board.hit({1, 2});
    }
    board.driver().wait(byRainbow ? 1.5f : 0.5f);
    EXPECT_EQ(board.wc().PopList.size(), 1);
    EXPECT_TRUE(board.wc().CrystalBallList.empty());
  }
}

TEST(GoalPieces, AShellIsCollectedAtItsExit) {
  SmallBoard board("t . / . .", "goals shell:2\nspawn shell:0");
  board.hit({1, 1});
  board.driver().wait(3);
  EXPECT_EQ(board.wc().remaining(Treasure, 0), 1);
  EXPECT_TRUE(board.wc().treasureList.empty());
  board.settle();
}

// The exit is the top cell of column 1, which the hit empties, so the refill is a shell that
// stands on its exit from the start. The exits are taken away until the board rests; otherwise the
// shell could be collected before the test sees the state it is about.
TEST(GoalPieces, TheTurnWaitsForAShellThatDropsInOntoItsExit) {
  SmallBoard board(". . / . .", "goals shell:3\nspawn shell:0\nset treasureGoal 1,2");
  WinningConditions& goals = board.wc();
  GameManager& gm = SmallBoard::gm();
  goals.chanceToSpawn = 100;
  board.hit({1, 2});
  board.driver().waitUntil([&] { return !goals.treasureList.empty(); }, "a shell");
  goals.chanceToSpawn = 0;
  // The board comes to rest before the goals are next refreshed.
  const std::vector<Cell> exits = std::exchange(goals.treasureGoal, {});
  board.driver().waitUntil([&] { return gm.isSettled() && PieceDefinition::leavingPieces == 0; },
                           "the board at rest");
  goals.treasureGoal = exits;
  // No frame runs between the return of the exits and this check, so the waiting shell alone must
  // hold back the turn on a board that is already at rest.
  EXPECT_FALSE(gm.acceptsInput());
  board.driver().waitUntil([&] { return gm.acceptsInput(); }, "the turn");
  EXPECT_EQ(goals.remaining(Treasure, 0), 2);
  EXPECT_TRUE(gm.board(1, 2).holds(piece_type::kNormal));
}

TEST(GoalPieces, NewShellsAreOnlyOfKindsStillWanted) {
  SmallBoard board(". .", "goals shell:2 conch:2\nspawn shell:0");
  EXPECT_THAT((std::array{board.wc().TreasureTypeSpawn(), board.wc().TreasureTypeSpawn()}),
              testing::UnorderedElementsAre(0, 1));
  // Nothing more is wanted of kind 0, so all five draws must give kind 1. Once both entries are
  // zero the result is 0.
  board.wc().spawnTreasuerType[0] = 0;
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(board.wc().TreasureTypeSpawn(), 1);
  }
  board.wc().spawnTreasuerType[1] = 0;
  EXPECT_EQ(board.wc().TreasureTypeSpawn(), 0);
}

// The rainbow takes the red coin at {3, 2} and the hit takes the blue one at {1, 1}, one coin paid
// for each.
TEST(GoalPieces, ACoinPaysWhicheverWayItIsDestroyed) {
  SmallBoard board("w r $r / $b . .");
  const int before = GameDataManager::Instance->data.coin_count;
  board.gm().draggedFromHere({1, 2}, {2, 2});
  board.hit({1, 1});
  board.driver().wait(1.5f);
  EXPECT_EQ(int(GameDataManager::Instance->data.coin_count), before + 2);
}

// The "#" cells keep the bomb apart from both matches, so only the count of moves can reach it. A
// fuse of 2 shows 1 after the first match and ends the level after the second.
TEST(GoalPieces, ACountdownBombLosesTheLevelAtZero) {
  SmallBoard board("cb # . r . / # # r . r / # # # # # / # # . r . / # # r . r",
                   "spawn countdown:0 fuse:2\ngoals y:99");
  const auto bomb = board.gm().board(1, 5).piece();
  board.gm().draggedFromHere({4, 2}, {4, 1});
  board.driver().waitUntil([&] { return board.gm().moves == 1 && board.gm().acceptsInput(); });
  EXPECT_EQ(bomb->thisPiece->child(CountDownBoom::kDialName).require<Label>().text, "1");
  EXPECT_FALSE(board.wc().isGameOver);

  board.gm().draggedFromHere({4, 5}, {4, 4});
  board.driver().wait(3);
  EXPECT_TRUE(board.wc().isGameOver);
  EXPECT_FALSE(bomb->isOnBoard());
}

TEST(GoalPieces, ACountdownBombIsDefusedByAMatchAlone) {
  const auto defused = [] {
    return std::ranges::count_if(scenes::root().children(), [](const Object* each) {
      return each->name == "Defused" && each->isActive();
    });
  };
  for (const bool byMatch : {true, false}) {
    SmallBoard board(". . r . / r cr . .", "spawn countdown:0\ngoals y:99");
    if (byMatch) {
      board.gm().draggedFromHere({3, 2}, {3, 1});
    } else {
      board.hit({2, 1});
    }
    board.driver().waitUntil(
        [&] { return !board.gm().board(2, 1).holds(piece_type::kCountDownBoom); }, "the bomb's end",
        3);
    EXPECT_EQ(defused(), byMatch ? 1 : 0) << byMatch;
  }
}

TEST(GoalPieces, DropInOnlyInColoursThatCanBeMatched) {
  SmallBoard board(". .");
  board.gm().normalWeights = {colour_slot::kYellow, colour_slot::kPurple};
  std::set<int> drawn;
  for (int i = 0; i < 50; ++i) {
    drawn.insert(board.gm().pieceKind<CountDownBoom>()->skinToUseDuringSpawn(1, 1));
  }
  // A set iterates in ascending order, so this needs both colours to have been drawn and no third.
  EXPECT_THAT(drawn, testing::ElementsAre(colour_slot::kYellow, colour_slot::kPurple));
}

}  // namespace
}  // namespace quillby
