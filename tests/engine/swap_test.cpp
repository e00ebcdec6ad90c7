/*
 * Checks moves, hints and reshuffles through real drags and taps on small boards. Most swap tests
 * share one board with a known move, so that the same gesture can be made to score, be refused or
 * be hinted at. The reshuffle tests compare the counts of colours, or a hash of the board, from
 * before and after. They start a mix either by letting the search find no move or by calling it
 * directly, and read the board once isReshuffling() has turned false.
 */
#include "data/game_data.h"
#include "engine/qvx_relay.h"
#include "playtest/bot/board_checks.h"
#include "playtest/bot/bot.h"
#include "types/small_board.h"

namespace quillby {
namespace {

/// Moving (3, 2) down makes a red row.
constexpr const char* kOneMove = ". . . . / . . r . / r r . .";
// The piece at 3,2 goes down between y = 2 and y = 1, next to the reds at 1,1 and 2,1, which makes
// three in the bottom row.
constexpr Swap kTheMove{{3, 2}, {3, 1}};

GameManager& gm() {
  return SmallBoard::gm();
}

// The cell must hold a piece, as there is no answer for an empty one.
int colourAt(int x, int y) {
  return gm().board(x, y).piece()->slotNum;
}

// Empty cells are skipped. An index outside the slots makes at() throw instead of writing past the
// array.
std::array<int, colour_slot::kCount> colourCounts() {
  std::array<int, colour_slot::kCount> counts{};
  for (const Board* cell : gm().cells()) {
    if (cell->isFilled()) {
      ++counts.at(cell->piece()->slotNum);
    }
  }
  return counts;
}

TEST(Swaps, ADragOrTwoTapsMakeAMoveThatScoresWithTheCombo) {
  for (const bool byTaps : {false, true}) {
    SmallBoard board(kOneMove);
    if (byTaps) {
      // The first tap selects a piece that is not next to the second one, so the second tap has to
      // move the selection instead of trying a swap. The third is on a neighbour and makes the
      // move.
      board.driver().tapAt(screenPointOf({1, 3}));
      board.driver().tapAt(screenPointOf(kTheMove.from));
      EXPECT_EQ((Cell{Commondata::PieceX, Commondata::PieceY}), kTheMove.from);
      EXPECT_TRUE(gm().DianjiTishikuang->isActive());
      board.driver().tapAt(screenPointOf(kTheMove.to));
    } else {
      dragSwap(board.driver(), kTheMove);
    }
    // Stops at the first points, so that moves, count and score are those of the one match, before
    // refills can add to them.
    board.driver().waitUntil([] { return gm().score > 0; });
    EXPECT_EQ(gm().moves, 1);
    EXPECT_EQ(gm().matchCount[colour_slot::kRed], 3);
    // The product is cut to a whole number for each piece and then taken three times. Cutting the
    // total instead could give a different score.
    EXPECT_EQ(gm().score, 3 * static_cast<int>(1.6 * gm().pieceTypes[0]->scorePerCube));
    EXPECT_FALSE(gm().DianjiTishikuang->isActive());
    board.settle();
    EXPECT_TRUE(board.driver().hasPlayed("matchSoundFx"));
    checkBoard(gm());
  }
}

TEST(Swaps, OneWithoutALineIsTakenBackAndCostsNothing) {
  SmallBoard board(kOneMove);
  const auto before = hashBoard(gm());
  dragSwap(board.driver(), {{1, 1}, {1, 2}});
  // The swap is really carried out first. Without this check a drag that did nothing would pass as
  // well, since the board is the same in the end.
  EXPECT_EQ(colourAt(1, 2), colour_slot::kRed);
  board.settle();
  EXPECT_EQ(hashBoard(gm()), before);
  EXPECT_TRUE(board.driver().hasPlayed("badMoveSoundFx"));
}

TEST(Swaps, AreRefused) {
  struct Case {
    const char* why;
    const char* grid;
    std::function<void()> prepare;
  };
  const std::vector<Case> cases{
      {"across a wall", ". . . . / . . r_ . / r r . .", [] {}},
      {"under ice", ". . . . / . . Ir . / r r . .", [] {}},
      {"while paused", kOneMove, [] { Commondata::pause = true; }},
      {"during a reshuffle", kOneMove, [] { gm().resetBoardAndPosition(); }},
      {"with no moves left", kOneMove, [] { gm().moves = SmallBoard::wc().allowedMoves; }},
      {"before the search has run", kOneMove, [] { gm().moveOnlyAfterSettle = true; }},
  };
  for (const Case& each : cases) {
    SmallBoard board(each.grid);
    each.prepare();
    dragSwap(board.driver(), kTheMove);
    // The sound of a switch stands for a swap that began. Its absence shows that the drag was
    // refused outright and not taken back later.
    EXPECT_FALSE(board.driver().hasPlayed("switchSoundFx")) << each.why;
  }
}

TEST(Swaps, TheComboMultipliesInDoublePrecisionAndEndsWithPraise) {
  SmallBoard board(kOneMove);
  gm().currentCombo = 8;
  gm().increaseScore(100, 1, 1);
  // 100 times 2.3 in double precision is just below 230 and is cut to 229; in single precision it
  // would round to 230.
  EXPECT_EQ(gm().score, 229);
  QVXRelay::dlgOnScoreIssue.emplace_back([](int gain, int, int) { return gain * 2; });
  QVXRelay::onComboEnd();
  EXPECT_TRUE(board.driver().hasPlayed("comboHighFx"));
  gm().increaseScore(100, 1, 1);
  // The end of the combo brings the factor back to 1, and the handler doubles the 100 points: 229
  // + 200 = 429.
  EXPECT_EQ(gm().score, 429);
}

TEST(Hints, MarkBothPiecesAfterFiveSecondsAndGoWithTheMove) {
  SmallBoard board("# # # # / # # r # / r r g #");
  // Clearing the flag lets the search for moves run, which the hint depends on.
  gm().isCheckingPossibleMoves = false;
  // Half a second short of the five seconds and then half a second past them, so the test does not
  // hang on a single frame.
  board.driver().wait(4.5f);
  EXPECT_THAT(gm().suggestObj, testing::IsEmpty());
  board.driver().wait(1);
  ASSERT_EQ(gm().suggestObj.size(), 2);
  // The markers are children of the pieces' views and so sit on the two pieces of the only move.
  EXPECT_EQ(gm().suggestObj[0]->parent(), gm().iBoard(kTheMove.from).piece()->thisPiece.get());
  EXPECT_EQ(gm().suggestObj[1]->parent(), gm().iBoard(kTheMove.to).piece()->thisPiece.get());
  dragSwap(board.driver(), kTheMove);
  EXPECT_THAT(gm().suggestObj, testing::IsEmpty());
}

TEST(Reshuffles, ABoardWithoutMovesGoesThroughTheJarAndKeepsItsPieces) {
  // The two line pieces would combine, but for the wall between them.
  SmallBoard board("b y g r / n p hb| vy / g r n p");
  const auto before = colourCounts();
  gm().isCheckingPossibleMoves = false;
  board.driver().waitUntil([] { return gm().isReshuffling(); }, "the jar", 1);
  EXPECT_TRUE(gm().Refreash->isActive());
  board.driver().waitUntil([] { return !gm().isReshuffling(); }, "the jar's end", 5);
  EXPECT_EQ(colourCounts(), before);
  EXPECT_FALSE(gm().Refreash->isActive());
  gm().isCheckingPossibleMoves = true;
  board.settle();
}

TEST(Reshuffles, TheJarLeavesButteredPiecesUnderASlateAlone) {
  SmallBoard board("T1Bs b y / T1Bs g n / T1Bs p b / T1Bs y g");
  // Makes sure of the premise: the pieces of the first column lie under the slate.
  ASSERT_TRUE(gm().board(1, 1).isFaceDown());
  gm().resetBoardAndPosition();
  board.driver().waitUntil([] { return !gm().isReshuffling(); }, "the jar's end", 6);
  for (int y = 1; y <= 4; ++y) {
    EXPECT_EQ(colourAt(1, y), colour_slot::kStrawberry);
  }
}

TEST(Reshuffles, TheBoosterMixesPlainCellsAndThePlainResetReplacesEverything) {
  SmallBoard board("b y g r / n p b y / g r n p / Bs t Is Bs");
  const auto before = colourCounts();
  const auto hash = hashBoard(gm());
  gm().property_refreash();
  board.driver().waitUntil([] { return !gm().isReshuffling(); }, "the mix", 1);
  EXPECT_EQ(colourCounts(), before);
  // Equal counts alone would also fit a mix that did nothing; the changed hash shows that pieces
  // have moved.
  EXPECT_NE(hashBoard(gm()), hash);
  EXPECT_EQ(colourAt(1, 1), colour_slot::kStrawberry);

  gm().refreash();
  board.driver().waitUntil([] { return !gm().isReshuffling(); }, "the reset", 3);
  // The slots of plain colours come before the strawberry's, so a smaller one means that the
  // buttered piece was replaced too.
  EXPECT_LT(colourAt(1, 1), colour_slot::kStrawberry);
  gm().start(gm().resetRereshBoard(&gm().board(1, 1), gm().pieceTypes[piece_type::kBomb], 0));
  board.driver().wait(0.5f);
  EXPECT_TRUE(gm().board(1, 1).holds(piece_type::kBomb));
}

TEST(Reshuffles, TheBoosterOnlyRearrangesAndLeavesBottlesOfSauceAlone) {
  SmallBoard board("j b j y / g j r j / j n j p");
  const auto before = colourCounts();
  // Used several times in a row, because a single mix could keep the counts by luck.
  for (int use = 0; use < 3; ++use) {
    gm().property_refreash();
    board.driver().waitUntil([] { return !gm().isReshuffling(); }, "the mix", 1);
    EXPECT_EQ(colourCounts(), before) << "use " << use;
  }
  board.settle();
}

bool anyLineStands() {
  return std::ranges::any_of(gm().cells(),
                             [](Board* cell) { return gm().linesThrough(*cell).countWith(1) > 0; });
}

/// Gives the cells these colours, which leave no move, and has the jar mix them, once for each of
/// many draws.
void mixInTheJar(Driver& driver, const std::vector<std::pair<Cell, int>>& colours,
                 const std::function<void()>& check) {
  for (std::uint64_t draw = 1; draw <= 80; ++draw) {
    SCOPED_TRACE(draw);
    for (const auto& [cell, colour] : colours) {
      gm().iBoard(cell).reset(gm().pieceTypes[piece_type::kNormal], colour);
    }
    // Seeded after the cells are set, so that whatever setting them draws has no influence, and a
    // failing draw can be repeated by its number.
    Random::game() = Random(draw);
    gm().isCheckingPossibleMoves = true;
    gm().resetBoardAndPosition();
    driver.waitUntil([] { return !gm().isReshuffling(); }, "the jar's end", 6);
    check();
  }
}

TEST(Reshuffles, TheJarRecoloursOnlyIntoLinesThatAMoveMakes) {
  using namespace colour_slot;
  SmallBoard board("b y g r n / # # # # #");
  mixInTheJar(
      board.driver(),
      {{{1, 2}, kBlue}, {{2, 2}, kYellow}, {{3, 2}, kGreen}, {{4, 2}, kRed}, {{5, 2}, kBrown}},
      [&board] {
        // Five different colours in one row offer no move, so the jar has to recolour. The new
        // colours must not stand in a line already, and nothing may be collected as the board
        // settles.
        EXPECT_FALSE(anyLineStands());
        board.settle();
        EXPECT_EQ(std::ranges::max(gm().matchCount), 0);
      });
}

TEST(Reshuffles, TheJarKeepsEachColoursCountWhereTheLevelCollectsColours) {
  // Only two plain pieces can be mixed, too few to exchange; the move needs the apple on top.
  SmallBoard board("# # b # # / cr cr cg # r", "goals r:9\nspawn countdown:0");
  const auto before = colourCounts();
  mixInTheJar(board.driver(), {{{3, 2}, colour_slot::kBlue}, {{5, 1}, colour_slot::kRed}}, [&] {
    // The bottom row begins with two red apples and a green one, so red at 3,2 can be moved down
    // into a line. The blue there and the red at 5,1 trade colours, which gives the move and
    // leaves every count as it was.
    EXPECT_EQ(gm().board(3, 2).piece()->slotNum, colour_slot::kRed);
    EXPECT_EQ(colourCounts(), before);
  });
}

TEST(Reshuffles, ABoardThatNoColouringSavesIsLeftAsItWasMixed) {
  // The three open cells form a single row. A swap within it keeps the same three colours, so a
  // line could come about only if it stood already, and no colouring can offer a move.
  SmallBoard board("b y g / # # # / # # #", "goals r:9");
  const auto before = colourCounts();
  gm().isCheckingPossibleMoves = false;
  board.driver().waitUntil([] { return gm().isReshuffling(); }, "the jar", 3);
  board.driver().waitUntil([] { return !gm().isReshuffling(); }, "the jar's end", 6);
  EXPECT_EQ(colourCounts(), before);
  EXPECT_TRUE(SmallBoard::wc().isGameOver);
}

}  // namespace
}  // namespace quillby
