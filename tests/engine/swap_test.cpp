#include "data/game_data.h"
#include "engine/qvx_relay.h"
#include "playtest/bot/board_checks.h"
#include "playtest/bot/bot.h"
#include "types/small_board.h"

namespace quillby {
namespace {

/// Moving (3, 2) down makes a red row.
constexpr const char* kOneMove = ". . . . / . . r . / r r . .";
constexpr Swap kTheMove{{3, 2}, {3, 1}};

GameManager& gm() {
  return SmallBoard::gm();
}

int colourAt(int x, int y) {
  return gm().board(x, y).piece()->slotNum;
}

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
      board.driver().tapAt(screenPointOf({1, 3}));
      board.driver().tapAt(screenPointOf(kTheMove.from));
      EXPECT_EQ((Cell{Commondata::PieceX, Commondata::PieceY}), kTheMove.from);
      EXPECT_TRUE(gm().DianjiTishikuang->isActive());
      board.driver().tapAt(screenPointOf(kTheMove.to));
    } else {
      dragSwap(board.driver(), kTheMove);
    }
    board.driver().waitUntil([] { return gm().score > 0; });
    EXPECT_EQ(gm().moves, 1);
    EXPECT_EQ(gm().matchCount[colour_slot::kRed], 3);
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
    EXPECT_FALSE(board.driver().hasPlayed("switchSoundFx")) << each.why;
  }
}

TEST(Swaps, TheComboMultipliesInDoublePrecisionAndEndsWithPraise) {
  SmallBoard board(kOneMove);
  gm().currentCombo = 8;
  gm().increaseScore(100, 1, 1);
  EXPECT_EQ(gm().score, 229);
  QVXRelay::dlgOnScoreIssue.emplace_back([](int gain, int, int) { return gain * 2; });
  QVXRelay::onComboEnd();
  EXPECT_TRUE(board.driver().hasPlayed("comboHighFx"));
  gm().increaseScore(100, 1, 1);
  EXPECT_EQ(gm().score, 429);
}

TEST(Hints, MarkBothPiecesAfterFiveSecondsAndGoWithTheMove) {
  SmallBoard board("# # # # / # # r # / r r g #");
  gm().isCheckingPossibleMoves = false;
  board.driver().wait(4.5f);
  EXPECT_THAT(gm().suggestObj, testing::IsEmpty());
  board.driver().wait(1);
  ASSERT_EQ(gm().suggestObj.size(), 2);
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
  EXPECT_NE(hashBoard(gm()), hash);
  EXPECT_EQ(colourAt(1, 1), colour_slot::kStrawberry);

  gm().refreash();
  board.driver().waitUntil([] { return !gm().isReshuffling(); }, "the reset", 3);
  EXPECT_LT(colourAt(1, 1), colour_slot::kStrawberry);
  gm().start(gm().resetRereshBoard(&gm().board(1, 1), gm().pieceTypes[piece_type::kBomb], 0));
  board.driver().wait(0.5f);
  EXPECT_TRUE(gm().board(1, 1).holds(piece_type::kBomb));
}

}  // namespace
}  // namespace quillby
