#include "types/pieces/power_counters.h"
#include "types/small_board.h"

namespace quillby {
namespace {

using enum GoalKind;

constexpr const char* kHexagons = R"("boardType": "hexagon")";

// clang-format off
TEST(SpecialPieces, EachShapeMakesItsOwnWhereTheMoveWasMade) {
  expectCases({
      {"four in a row", ". r . . / r . r r", {2, 2}, Cell{2, 1}, ". . . . / ! v ! !",
       "goals r:9", {{Colour, 5}}},
      {"four in a column", "r . / . r / r . / r .", {2, 3}, Cell{1, 3}, "! . / h . / ! . / ! ."},
      {"a corner", ". r . . / . r . . / r . r r", {1, 1}, Cell{2, 1},
       ". ! . . / . ! . . / . x ! !"},
      {"five", ". . r . . / r r . r r", {3, 2}, Cell{3, 1}, ". . . . . / ! ! w ! !"},
      {"six, as two fences fall", ". . b b . b / r r Fr Fr r r", {6, 2}, Cell{5, 2},
       ". . ! ! ! . / ! ! z ! ! !"},
      {"on butter", ". r . . / r B r r", {2, 2}, Cell{2, 1}, ". . . . / ! v ! !",
       "goals butter:1", {{Shade, 0}}},
      {"a rainbow breaks the jelly of its match", ". . r . . / r r . r r / . . Jr . .", {3, 3},
       Cell{3, 2}, ". . . . . / ! ! w ! ! / . . ! . ."},
      {"and no blue one", ". . r . . / r r . r r / . . Jb . .", {3, 3}, Cell{3, 2},
       ". . . . . / ! ! w ! ! / . . J . ."},
  });
}

TEST(SpecialPieces, LinePiecesClearTheirLine) {
  expectCases({
      {"a row, by a match of its colour", ". . r . . / hr r . . . / . . . . .", {3, 3}, Cell{3, 2},
       ". . . . . / ! ! ! ! ! / . . . . .", "goals line:3 r:9", {{LinePiece, 2}, {Colour, 6}}},
      {"a column", ". . . / . v . / . . . / . . .", {2, 3}, {}, ". ! . / . ! . / . ! . / . ! ."},
      {"one sets off another", ". . . / h . v / . . .", {1, 2}, {}, ". . ! / ! ! ! / . . !"},
      {"covers take one hit", "h S2 F2 I2 B2 t", {1, 1}, {}, "! S F I! B! t"},
      {"a silver coin stops the ray", ". i h . i .", {3, 1}, {}, ". ! ! ! ! .",
       "goals silver:5", {{SilverCoin, 3}}},
      {"a row cuts a vine from the top", ". V / . V2 / h V / . U", {1, 2}, {},
       ". ! / . ! / ! V / . U"},
      {"a column cuts it once", "v / V2 / V / V2 / V / U", {1, 6}, {}, "! / ! / ! / V2 / V / U"},
      {"a hexagon's row is two slants", ". . . / . h . / . . .", {2, 2}, {},
       "! . ! / ! ! ! / . . .", "", {}, 1.2f, kHexagons},
  });
}

TEST(SpecialPieces, BombsAndTheSixPieceClearAnArea) {
  expectCases({
      {"the first blast leaves the bomb", ". . . . / . x . . / . . . .", {2, 2}, {},
       "! ! ! . / ! x ! . / ! ! ! .", "goals bomb:2", {{BombPiece, 1}}},
      {"the second takes it", "S3 S3 . / x S3 .", {1, 1}, {}, "S S . / ! S .", "", {}, 2.2f},
      {"the six piece spares only shells", ". . t . / . z . . / . . . S2", {2, 2}, {},
       "! ! t ! / ! ! ! ! / ! ! ! S"},
  });
}

TEST(SpecialPieces, SwapsCombineThem) {
  const char* cross = ". . ! . / ! ! ! ! / . . ! .";
  const char* wide = ". ! ! ! . / ! ! ! ! ! / ! ! ! ! ! / ! ! ! ! ! / . ! ! ! .";
  expectCases({
      {"row and column", ". . . . / . h v . / . . . .", {2, 2}, Cell{3, 2}, cross,
       "goals line:5", {{LinePiece, 3}}},
      {"two columns", ". . . . / . v v . / . . . .", {2, 2}, Cell{3, 2}, cross},
      {"bomb on line", ". . . . . / . . . . . / . x h . . / . . . . . / . . . . .", {2, 3},
       Cell{3, 3}, wide, "goals line:5 bomb:5", {{LinePiece, 4}, {BombPiece, 4}}},
      {"line on bomb", ". . . . . / . . . . . / . v x . . / . . . . . / . . . . .", {2, 3},
       Cell{3, 3}, wide},
      {"two bombs", ". . . . . / . . . . . / . . . . . / x x . . .", {1, 1}, Cell{2, 1},
       ". . . . . / ! ! ! ! . / ! ! ! ! . / x x ! ! .", "goals bomb:5", {{BombPiece, 3}}},
      {"rainbow and plant", "r . hr . r / w r . Ir Fr / or er . cr qr", {1, 2}, Cell{2, 2},
       "! . h . ! / ! ! . I F / o ! . ! !", "goals r:9 rainbow:2",
       {{Colour, 3}, {RainbowPiece, 1}}, 1.5f},
      {"plant on rainbow, where it would match", "r . . / r . . / w r . / . . r", {2, 2},
       Cell{1, 2}, "! . . / ! . . / ! ! . / . . !", "goals r:9", {{Colour, 5}}, 1.5f},
      {"rainbow and bomb", "r . . r / w xr . mr", {1, 1}, Cell{2, 1}, "x . . x / x ! . m",
       "", {}, 0.6f},
      {"two rainbows", ". . . / w w . / . . S2", {1, 2}, Cell{2, 2}, "! ! ! / ! ! ! / ! ! S",
       "goals rainbow:5", {{RainbowPiece, 3}}},
      {"the six piece comes first", ". . . / z w . / . . .", {1, 2}, Cell{2, 2},
       "! ! ! / ! ! ! / ! ! !", "", {}, 0.6f},
      {"a small rainbow on the six piece counts", ". . . / l z .", {1, 1}, Cell{2, 1},
       "! ! ! / ! ! !", "goals lollipop:2", {{Lollipop, 1}}},
      {"so does a line piece", ". . . / h z .", {1, 1}, Cell{2, 1},
       "! ! ! / ! ! !", "goals line:2", {{LinePiece, 1}}},
      {"no combination with a shell", ". . . / z t . / . . .", {1, 2}, Cell{2, 2},
       ". . . / z t . / . . ."},
  });
}
// clang-format on

TEST(SpecialPieces, ARainbowAndALinePieceFireEveryPlantOfTheColour) {
  SmallBoard board("r . . . r / . . r . . / w hr . . r", "goals line:20");
  board.gm().draggedFromHere({1, 1}, {2, 1});
  board.driver().wait(0.5f);
  EXPECT_EQ(std::ranges::count_if(board.picture(), [](char c) { return c == 'h' || c == 'v'; }), 5);
  board.settle();
  EXPECT_LE(board.wc().SpecialHVNeed, 16);
}

TEST(SpecialPieces, ARainbowThatIsSetOffClearsAColourAndSparesWhatFallsIntoItsCell) {
  SmallBoard board("t b y / w g r / n p .", "goals rainbow:2");
  const auto shell = board.gm().board(1, 3).piece();
  board.hit({1, 2});
  board.driver().wait(2.7f);
  EXPECT_GT(std::ranges::max(board.gm().matchCount), 0);
  board.settle();
  EXPECT_TRUE(shell->isOnBoard());
  EXPECT_EQ(board.wc().SpecialRainbowNeed, 1);
}

TEST(SpecialPieces, AFiredBombBlastsAgainWhereItHasFallen) {
  SmallBoard board("x . / . . / . . / S3 S3");
  board.hit({1, 4});
  board.driver().wait(1.9f);
  EXPECT_TRUE(board.gm().board(1, 3).holds(piece_type::kBomb));
  const auto below = board.gm().board(1, 2).piece();
  board.driver().wait(0.3f);
  EXPECT_FALSE(below->isOnBoard());
  board.settle();
}

TEST(SpecialPieces, ASpecialMadeInTheCellOfAFiredBombStays) {
  SmallBoard board(". xr . . / r . r r");
  board.delayRefills(3);
  board.gm().draggedFromHere({2, 2}, {2, 1});
  board.driver().wait(2.9f);
  EXPECT_EQ(board.picture(), "! ! ! . / ! v ! !");
  EXPECT_FALSE(board.gm().board(2, 1).isMarked());
  board.settle();
}

TEST(SpecialPieces, OneMadeByAMatchIsNotSetOffByALinePieceOfThatMatch) {
  for (const auto& [row, made] : {std::pair{". . . . .", piece_type::kSpecialFive},
                                  std::pair{". . . . . .", piece_type::kSpecialSix}}) {
    SCOPED_TRACE(row);
    SmallBoard board(row);
    // The row lands at once, apples at the far end from its line piece.
    const int width = board.gm().boardWidth - 2;
    for (int x = 1; x <= width; ++x) {
      board.gm().board(x, 1).reset(
          board.gm().pieceTypes[x < width ? piece_type::kNormal : piece_type::kHorizontal],
          colour_slot::kRed);
    }
    board.gm().unsettle();
    board.driver().waitUntil([&] { return board.gm().board(1, 1).holds(made); }, "the special", 3);
    board.driver().waitUntil([] { return !anyPowerRunning(); }, "the line's end", 6);
    EXPECT_TRUE(board.gm().board(1, 1).holds(made));
  }
}

TEST(SpecialPieces, ACounterThatWasResetInMidEffectStillCountsTheNextOne) {
  SmallBoard board("h . . / . . . / h . .");
  board.hit({1, 3});
  board.driver().step(2);
  resetPowerCounters();
  board.delayRefills(3);
  board.driver().wait(2);
  board.hit({1, 1});
  board.driver().step(2);
  EXPECT_TRUE(anyPowerRunning());
}

}  // namespace
}  // namespace quillby
