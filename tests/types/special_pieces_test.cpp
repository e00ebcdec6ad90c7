/*
 * Checks which special piece each match makes, what the specials clear alone and in pairs, and how
 * their effects overlap in time with falling pieces, new specials and the player's turn. The
 * tables compare the board at a chosen moment while refills are held back. The timed tests step
 * the driver to points between the blasts of a bomb or within the first moments of a new special.
 * Whether an effect still runs is read from the power counters, which the last test resets in mid
 * effect.
 */
#include "types/pieces/power_counters.h"
#include "types/small_board.h"

namespace quillby {
namespace {

using enum GoalKind;

// A bare JSON member without braces or a leading comma, as `SmallBoard` puts it behind its own
// "levelFolder" entry.
constexpr const char* kHexagons = R"("boardType": "hexagon")";

// clang-format off
TEST(SpecialPieces, EachShapeMakesItsOwnWhereTheMoveWasMade) {
  // The special appears where the moved plant lands, and the plant it replaces still counts: four
  // reds bring the goal from 9 to 5, though only three cells are empty. In the case of six, the
  // blue match above first breaks the two fences, and only then do the six reds below join into
  // one line.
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
  // In the first case `hr` counts both as a line piece and as a red, so the goals fall from 3 to 2
  // and from 9 to 6. The ray takes the silver coin that stops it: from {3, 1} it clears the coins
  // at 2 and 5 but never reaches 1 or 6. Covers do not stop it, and each loses one layer.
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
  // The second blast comes between 1.2 and 2.2 seconds, hence the longer wait in the second case.
  // Each blast takes one layer, so "S3" ends as "S". The bomb counts towards its goal by the first
  // blast, while it is still on the board.
  expectCases({
      {"the first blast leaves the bomb", ". . . . / . x . . / . . . .", {2, 2}, {},
       "! ! ! . / ! x ! . / ! ! ! .", "goals bomb:2", {{BombPiece, 1}}},
      {"the second takes it", "S3 S3 . / x S3 .", {1, 1}, {}, "S S . / ! S .", "", {}, 2.2f},
      {"the six piece spares only shells", ". . t . / . z . . / . . . S2", {2, 2}, {},
       "! ! t ! / ! ! ! ! / ! ! ! S"},
  });
}

TEST(SpecialPieces, SwapsCombineThem) {
  // Both shapes are centred on the cell swapped into: the cross is its row and column, the wide
  // one three rows and three columns. Swapping bomb and line the other way round gives the same
  // shape.
  const char* cross = ". . ! . / ! ! ! ! / . . ! .";
  const char* wide = ". ! ! ! . / ! ! ! ! ! / ! ! ! ! ! / ! ! ! ! ! / . ! ! ! .";
  // In "rainbow and plant" six reds go, from 9 to 3; the line piece stays, and so do the plants
  // under ice and fence, which show no "!". A plant dragged onto a rainbow clears its whole colour
  // even where it would complete a line: all four reds go, the one at {3, 1} too. Waits of 0.6
  // seconds show the board early, such as the bombs a rainbow has just made, before they blast.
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
  // Five reds are on the board, `hr` among them, and each must now be a line piece. `picture`
  // leaves out colours and its panel letters are capitals, so only pieces can match these two
  // letters.
  EXPECT_EQ(std::ranges::count_if(board.picture(), [](char c) { return c == 'h' || c == 'v'; }), 5);
  board.settle();
  EXPECT_LE(board.wc().SpecialHVNeed, 16);
}

TEST(SpecialPieces, ARainbowThatIsSetOffClearsAColourAndSparesWhatFallsIntoItsCell) {
  SmallBoard board("t b y / w g r / n p .", "goals rainbow:2");
  const auto shell = board.gm().board(1, 3).piece();
  board.hit({1, 2});
  board.driver().wait(2.7f);
  // The rainbow was struck and not swapped, so no plant names its colour; the test asks only that
  // some colour was counted.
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
  // From height 4 the first blast reaches down to height 3 only. After the fall to {1, 3} the
  // second one reaches this piece at height 2, so its loss proves that the blast moved with the
  // bomb.
  const auto below = board.gm().board(1, 2).piece();
  board.driver().wait(0.3f);
  EXPECT_FALSE(below->isOnBoard());
  board.settle();
}

TEST(SpecialPieces, ABombsLastSecondsHoldTheTurnAlone) {
  SmallBoard board(". . . / . x . / . . .");
  board.hit({2, 2});
  // Between its blasts, and after the second.
  board.driver().wait(1);
  // The blasts keep the bomb at work. Once both are over, at 2.8 seconds, it only counts as
  // running, which `settle` also waits out.
  EXPECT_TRUE(anyPowerAtWork());
  board.driver().wait(1.8f);
  EXPECT_TRUE(anyPowerRunning());
  EXPECT_FALSE(anyPowerAtWork());
  board.settle();
  EXPECT_FALSE(anyPowerRunning());
}

TEST(SpecialPieces, ASpecialMadeInTheCellOfAFiredBombStays) {
  SmallBoard board(". xr . . / r . r r");
  // Refills stay away longer than the 2.9 seconds watched, so what the picture shows at {2, 1} is
  // the new special and nothing that fell in. The bomb is itself the fourth red of the match, and
  // its second blast covers that cell.
  board.delayRefills(3);
  board.gm().draggedFromHere({2, 2}, {2, 1});
  board.driver().wait(2.9f);
  EXPECT_EQ(board.picture(), "! ! ! . / ! v ! !");
  EXPECT_FALSE(board.gm().board(2, 1).isMarked());
  board.settle();
}

/// Lets a red row land at once, with `powered` of red at `at` and apples elsewhere, and waits for
/// the special that its match makes.
void landRedRow(SmallBoard& board, int powered, int at, int made) {
  GameManager& gm = board.gm();
  const int width = gm.boardWidth - 2;
  for (int x = 1; x <= width; ++x) {
    // Columns count from 1, so an `at` of 0 puts no powered piece in the row.
    gm.board(x, 1).reset(gm.pieceTypes[x == at ? powered : piece_type::kNormal], colour_slot::kRed);
  }
  // The pieces were set by hand and no swap starts a match, so the board has to be told to look
  // again. With no moved plant to mark the place, the special is awaited in cell {1, 1}.
  gm.unsettle();
  board.driver().waitUntil([&] { return gm.board(1, 1).holds(made); }, "the special", 3);
}

TEST(SpecialPieces, OneMadeByAMatchIsNotSetOffByThePowersOfThatMatch) {
  struct Case {
    const char* row;
    int made;
    int powered;
    int at;
  };
  // Each powered piece can reach cell 1, where the special appears: a line piece at the far end
  // sweeps the whole row, and a bomb at 2 covers cells 1 to 3.
  for (const auto& [row, made, powered, at] : {
           Case{". . . . .", piece_type::kSpecialFive, piece_type::kHorizontal, 5},
           Case{". . . . . .", piece_type::kSpecialSix, piece_type::kHorizontal, 6},
           // The bomb's second blast comes long after the new special's moment of safety.
           Case{". . . . .", piece_type::kSpecialFive, piece_type::kBomb, 2},
           Case{". . . . . .", piece_type::kSpecialSix, piece_type::kBomb, 2},
       }) {
    SCOPED_TRACE(testing::Message() << row << " with " << powered);
    SmallBoard board(row);
    landRedRow(board, powered, at, made);
    const auto special = board.gm().board(1, 1).piece();
    board.driver().waitUntil([] { return !anyPowerRunning(); }, "the powers' end", 10);
    EXPECT_TRUE(special->isOnBoard() && special->is(made));
  }
}

TEST(SpecialPieces, AHitThatANewSpecialOutlivesSetsItOffUnlessItsOwnMatchSentIt) {
  enum class Sender { OwnMatch, OtherMatch, Booster };
  for (const Sender sender : {Sender::OwnMatch, Sender::OtherMatch, Sender::Booster}) {
    SCOPED_TRACE(static_cast<int>(sender));
    SmallBoard board(". . . . .");
    board.delayRefills(3);
    landRedRow(board, piece_type::kNormal, 0, piece_type::kSpecialFive);
    const auto rainbow = board.gm().board(1, 1).piece();
    ASSERT_TRUE(rainbow->justCreated);
    const int match = rainbow->madeByMatch;
    // Sent while the rainbow is new, the hit lands once its moment of safety is over; it scores
    // in any case.
    {
      // The sender holds only within these braces, while the hit lands half a second later. It
      // must therefore be noted when the hit is sent. A booster sends as 0, and `match + 1` is
      // simply a match other than the rainbow's own.
      const GameManager::PowersOf powers(board.gm(), sender == Sender::OwnMatch     ? match
                                                     : sender == Sender::OtherMatch ? match + 1
                                                                                    : 0);
      board.gm().destroyInTime({1, 1}, 0.5f, 100);
    }
    const int before = board.gm().score;
    board.driver().waitUntil([&] { return board.gm().score > before; }, "the hit's points", 2);
    EXPECT_FALSE(rainbow->justCreated);
    // Only a hit from the rainbow's own match spares it after its safe moment is over; the other
    // two set it off.
    EXPECT_EQ(rainbow->isOnBoard(), sender == Sender::OwnMatch);
    board.settle();
  }
}

TEST(SpecialPieces, ACounterThatWasResetInMidEffectStillCountsTheNextOne) {
  SmallBoard board("h . . / . . . / h . .");
  board.hit({1, 3});
  board.driver().step(2);
  // The first effect is still under way here. If its end were taken off the cleared count, that
  // would go from 0 to -1, and the second line piece would only bring it back to 0, as if nothing
  // ran.
  resetPowerCounters();
  board.delayRefills(3);
  board.driver().wait(2);
  board.hit({1, 1});
  board.driver().step(2);
  EXPECT_TRUE(anyPowerRunning());
}

}  // namespace
}  // namespace quillby
