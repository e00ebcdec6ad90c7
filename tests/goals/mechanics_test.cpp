/*
 * Checks what pieces and panels do between moves by comparing the board, drawn as text, with the
 * drawing expected. SmallBoard builds the board from a sketch; pass then reports a move without a
 * swap and waits for the board to settle, so that the changes come from the mechanics. Other tests
 * strike cells, start single actions directly or stop partway through one to see the state in
 * between.
 */
#include <numeric>

#include "types/small_board.h"

namespace quillby {
namespace {

/// A move that changes nothing itself, and all that follows from it.
void pass(SmallBoard& board) {
  board.gm().playerMadeAMove();
  board.settle();
}

int countOf(char sign) {
  return static_cast<int>(std::ranges::count(SmallBoard::picture(), sign));
}

TEST(Mechanics, EachActsOnceAMove) {
  struct Case {
    const char* name;
    const char* grid;
    /// The board after each move.
    std::vector<const char*> turns;
  };
  // The turns of a row build on one another, as the board is not rebuilt between them. On the
  // first belt, h . v x moves one cell right and x comes round to the front, giving x h . v.
  const Case cases[] = {
      {"belt, round the end", "h . v x >>", {"x h . v", "v x h ."}},
      {"belt, over a hole", "h - v x << / C3 C3 C3 C3", {"v - x h / C3 C3 C3 C3"}},
      {"belt of one cell", "- h - << / C3 C3 C3", {"- h - / C3 C3 C3"}},
      {"grassland", "G . C3 / C3 C3 C3", {"G G C3 / C3 C3 C3", "G G C3 / C3 C3 C3"}},
      {"grassland spares specials", "G h / B #", {"G h / B #"}},
      {"octopus: above first", "# . # / . O .", {"# G # / . O .", "# G # / . O ."}},
      {"vines", ". . / . h / . . / U U", {". . / . h / V V / U U", ". . / V2 h / V V / U U"}},
      {"a bare pot high up", ". . / . U / V . / U .", {". V2 / V2 U / V . / U ."}},
      {"pop pieces", "or . / . ob", {"e . / . e", "o . / . o"}},
      {"climbers", ". . / . mb / mr mr", {". m / m . / . m", "m m / . m / . ."}},
      {"climber under ice", "I / mr", {"I / m"}},
      {"roamer", "R . C3 / C3 C3 C3", {". R3 C3 / C3 C3 C3", "R3 . C3 / C3 C3 C3"}},
  };
  for (const auto& [name, grid, turns] : cases) {
    SCOPED_TRACE(name);
    SmallBoard board(grid);
    for (const char* after : turns) {
      pass(board);
      EXPECT_EQ(board.picture(), after);
    }
  }
}

TEST(Mechanics, WhatABeltCarriesStaysOnItsLists) {
  SmallBoard board("B t or . >> / . . . .", "goals butter:1 shell:1\nspawn shell:0");
  pass(board);
  EXPECT_TRUE(board.wc().ConveyHasShaded({2, 2}));
  EXPECT_EQ(board.wc().treasureList.at(0), board.gm().board(3, 2).piece());
  EXPECT_TRUE(board.gm().board(4, 2).holds(piece_type::kPopOn));

  // The belt has carried the treasure to (3, 2) and the butter to (2, 2). Clearing the cell below
  // lets the treasure drop, and the other hit takes the butter, so both goals must find them at
  // their new places.
  board.hit({3, 1});
  board.hit({2, 2});
  board.settle();
  EXPECT_TRUE(board.wc().treasureCollect);
  EXPECT_TRUE(board.wc().shadesCollect);
}

TEST(Mechanics, AHitOnAMovingBeltLosesNothing) {
  SmallBoard board(". . . . / . x . h >> / . . . .");
  board.gm().playerMadeAMove();
  board.driver().waitUntil([&] { return board.gm().board(1, 2).isFalling; });
  // The wait puts the hit in the middle of the slide, when a piece is between two cells. A cell
  // left empty would be drawn as an exclamation mark.
  board.driver().wait(0.4f);
  board.hit({3, 2});
  board.settle();
  EXPECT_EQ(countOf('!'), 0);
}

TEST(Mechanics, APieceTakenAtTheEndOfASlideDoesNotFire) {
  SmallBoard board("h x .");
  // The piece is still there after 1.4 seconds and gone by 1.9. Had h fired on being taken, it
  // would have cleared its row and x with it.
  board.wc().start(WinningConditions::MoveEndDestoryPiece(&board.gm().board(1, 1)));
  board.driver().wait(1.4f);
  EXPECT_EQ(board.picture(), "h x .");
  board.driver().wait(0.5f);
  EXPECT_EQ(countOf('h'), 0);
  EXPECT_EQ(countOf('x'), 1);
}

TEST(Mechanics, AMixDecidesTheFirstPiecesOfItsCells) {
  Driver game({.scene = "GameScene",
               .level = 7,
               .sketches = {{7,
                             "moves 9\ncolours 6\ngoals score:1000\nmix 1 r\n"
                             ".*1 . .*1 . .*1 . .*1\n. . . . . . ."}}});
  for (const int x : {1, 3, 5, 7}) {
    EXPECT_EQ(QVXUtils::gm->board(x, 2).piece()->slotNum, colour_slot::kRed) << x;
  }
}

TEST(Mechanics, CellsAreStruckAndMergedByCoordinatesOrByTheirPiece) {
  SmallBoard board(". . . . o x");
  // Refills are held back for longer than the wait below, so the struck cells can still be seen
  // empty.
  board.delayRefills(5);
  board.gm().destroyInTime(*board.gm().board(1, 1).piece(), 0, 0);
  board.gm().destroyInTimeMarked(3, 1, 0, 0);
  board.gm().mergePieces(5, 1, 6, 1, true);
  board.driver().wait(1);
  EXPECT_EQ(board.picture(), "! . ! . x o");
}

TEST(Mechanics, WhatWasCutInAMoveDoesNotGrowInIt) {
  SmallBoard board(". . . / V # G / V2 # G / V # # / U # #");
  board.gm().playerMadeAMove();
  board.hit({1, 2});
  board.hit({3, 3});
  board.settle();
  // One hit lands on the vine and one on the grass. Growth in the same move would raise the counts
  // above 1; the next move, without hits, adds one of each.
  EXPECT_EQ(countOf('V'), 1);
  EXPECT_EQ(countOf('G'), 1);
  pass(board);
  EXPECT_EQ(countOf('V'), 2);
  EXPECT_EQ(countOf('G'), 2);
}

TEST(Mechanics, SlatesTurnEveryThirdMoveAndWhatTheyShowMatches) {
  SmallBoard board("r T1r r / Tb . .");
  // The count is read before each pass, so it covers the board after moves 1 and 2. The third move
  // turns both slates: (1, 1) is covered, and the r uncovered at (2, 2) completes three reds.
  for (int move = 1; move <= 3; ++move) {
    EXPECT_EQ(board.gm().matchCount[colour_slot::kRed], 0);
    pass(board);
    EXPECT_EQ(board.gm().board(1, 1).isFaceDown(), move == 3);
  }
  EXPECT_GE(board.gm().matchCount[colour_slot::kRed], 3);
}

TEST(Mechanics, ASlateWaitsForTheMatchOnIt) {
  SmallBoard board("r Tob r / . . .");
  board.gm().board(2, 2).piece()->slotNum = colour_slot::kRed;
  // Two moves are already counted, so this one is the third, and the turn of the slate falls due
  // together with the match written onto it above.
  board.wc().FlipSlatePanelStatus.at(0) = 2;
  pass(board);
  EXPECT_TRUE(board.gm().board(2, 2).isFaceDown());
}

TEST(Mechanics, AnOctopusUnderASlateRests) {
  SmallBoard board(". T1O .");
  pass(board);
  pass(board);
  EXPECT_EQ(countOf('G'), 0);
  pass(board);
  pass(board);
  EXPECT_EQ(countOf('G'), 1);
}

TEST(Mechanics, CrystalBallsTakeAnotherColourOfTheLevel) {
  SmallBoard board("qr");
  // With two colours to choose from, another colour than the present one leaves a single choice,
  // so the result is certain: red to blue, then back to red.
  board.gm().normalWeights = {colour_slot::kBlue, colour_slot::kRed};
  for (const int colour : {colour_slot::kBlue, colour_slot::kRed}) {
    pass(board);
    EXPECT_EQ(board.gm().board(1, 1).piece()->slotNum, colour);
  }
}

TEST(Monsters, AStunnedRoamerStandsForTwoMovesWhileAnotherWalks) {
  SmallBoard board("R . C3 R .", "goals monster:2");
  board.hit({4, 1});
  for (const char* after : {". R3 C3 R2 .", "R3 . C3 R2 .", ". R3 C3 . R3"}) {
    pass(board);
    EXPECT_EQ(board.picture(), after);
  }
  board.hit({5, 1});
  board.hit({5, 1});
  board.settle();
  EXPECT_EQ(board.picture(), ". R3 C3 . .");
  EXPECT_EQ(board.wc().randomMonsterNeed, 1);
}

TEST(Monsters, AGlidingRoamerChangesCellsOnArrivalWithItsWound) {
  SmallBoard board("R2 . .");
  // The move is started directly to look at it halfway: at 0.9 seconds the roamer still belongs to
  // its old cell. On arrival the list must point to the new cell's panel, or later moves would
  // start from the wrong place.
  board.wc().start(board.wc().RandomMonsterMove({2, 1}, &board.gm().board(1, 1)));
  board.driver().wait(0.9f);
  EXPECT_EQ(board.picture(), "R2 . .");
  board.driver().wait(0.2f);
  board.settle();
  EXPECT_EQ(board.picture(), ". R2 .");
  EXPECT_EQ(board.wc().randomMosnsterList, std::vector{&board.gm().board(2, 1).panel});
}

TEST(Monsters, AClimberSweptUpByARainbowCounts) {
  SmallBoard board(". . . / w r . / . . mr", "goals climber-r:2\nspawn climber:0");
  board.gm().draggedFromHere({1, 2}, {2, 2});
  board.settle();
  // No new climbers spawn, so the one drawn is either still on the board with 2 remaining or taken
  // with 1 remaining. The sum holds in both cases and fails if a climber vanishes uncounted.
  EXPECT_EQ(board.wc().remaining(GoalKind::UpMonster, colour_slot::kRed), countOf('m') + 1);
  EXPECT_EQ(std::ssize(board.wc().upMonsterList), countOf('m'));
}

TEST(Monsters, FreedOnesKeepTheTurnUntilTheyHaveStamped) {
  for (const int freed : {1, 2}) {
    SCOPED_TRACE(freed);
    SmallBoard board(". . . . . . / . . . . . . / . . . . . . / A A . . A A / A A . . A A");
    for (const int left : {1, 5}) {
      for (const Cell branch : {Cell{left, 1}, {left + 1, 1}, {left, 2}, {left + 1, 2}}) {
        // The second cage gets as many hits when it is to stay shut, but all on one branch.
        board.hit(left == 1 || freed == 2 ? branch : Cell{left, 1});
      }
    }
    board.driver().wait(0.1f);
    // The short wait before this lets the hits take effect; otherwise input might still be
    // accepted and the condition met too early.
    board.driver().waitUntil([&] { return board.gm().acceptsInput(); });
    EXPECT_EQ(countOf('A'), freed == 1 ? 4 : 0);
    EXPECT_EQ(board.driver().hasPlayed("snowMonster_Release"), freed == 1);
    const auto& destroyed = board.gm().matchCount;
    EXPECT_GE(std::accumulate(destroyed.begin(), destroyed.end(), 0), freed == 1 ? 10 : 22);
    board.settle();
    EXPECT_FALSE(board.wc().snowMonsterObjectList[0]->isActive());
  }
}

}  // namespace
}  // namespace quillby
