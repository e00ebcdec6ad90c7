/*
 * Reads levels from their text notation, writes them back, and checks that nothing is lost or
 * wrongly accepted on the way. Small boards are read and looked up field by field, with y counted
 * from the bottom row. Two round trips follow, one compared as text and one as levels, and the
 * last tests feed in faulty text and expect a LevelFileError.
 */
#include "goals/authoring/sketch.h"

#include "data/level/level_text.h"
#include "data/sample_level.h"

namespace quillby {
namespace {

using testing::ElementsAre;

TEST(Sketch, TheGridIsFramedAndItsTokensLandOnTheirCells) {
  const LevelFile level = sketch::read(R"(
      moves 20  // a comment
      goals r:30 shell:1
      B2Ir_ -  t|  <<
      S3    Jg C)");
  const auto at = [&](int x, int y) { return level.info.cellIndex({x, y}); };
  const LevelLayout& layout = level.layout;
  // Three columns and two rows are drawn, and the frame adds one cell on each side: 3 + 2 = 5 wide
  // and 2 + 2 = 4 high.
  EXPECT_EQ(level.info, (LevelInfo{5, 4, 5}));
  EXPECT_THAT(layout.layersAt(at(1, 2)).panelArray, ElementsAre(3, 7));
  EXPECT_THAT(layout.layersAt(at(1, 2)).pStrength, ElementsAre(2, 1));
  EXPECT_EQ(layout.colorArray[at(1, 2)], 4);
  EXPECT_EQ(layout.pieceArray[at(3, 2)], piece_type::kTreasure);
  EXPECT_EQ(layout.pStrength[at(2, 1)], 3);
  EXPECT_EQ(layout.pStrength[at(2, 2)], 3) << "the skin of a hole open only at the top";
  EXPECT_EQ(layout.subPanelTBArray[level.info.wallIndex({1, 2})], wall_type::kWall);
  // The bar to the right of the cell at x 3 is stored under x 4.
  EXPECT_EQ(layout.subPanelLRArray[level.info.wallIndex({4, 2})], wall_type::kWall);
  // The arrows stand after the upper drawn row, which is y 2 for cells but index 1 here: this
  // array counts from the top, frame row first.
  EXPECT_THAT(layout.conveyRowArray, ElementsAre(0, -1, 0, 0));
  EXPECT_THAT(level.goals.treasureGoal, ElementsAre(Cell{1, 1}, Cell{2, 1}, Cell{3, 1}));
  EXPECT_TRUE(level.goals.isMultiCollectGame);
  EXPECT_FALSE(level.goals.isScoreGame || level.goals.startGameImmediately);
  EXPECT_FALSE(sketch::read("goals score:1000\n. . . .").goals.isMultiCollectGame)
      << "a score is passed on the way, and the level goes on";
}

TEST(Sketch, CagesAndColoursAreWorkedOut) {
  const LevelFile level = sketch::read(kEverythingSketch);
  const auto cage = [&](Cell cell) {
    const int index = level.info.cellIndex(cell);
    return std::pair{level.layout.pStrength[index], level.layout.snowPanelSkinArray[index]};
  };
  EXPECT_EQ(cage({1, 5}), std::pair(0, 1));
  EXPECT_EQ(cage({5, 3}), std::pair(1, 4));
  EXPECT_EQ(level.info.NumOfActiveType, 8);
  // Four weights are above zero although eight types are active, so the two values are not
  // interchangeable.
  EXPECT_THAT(level.info.typeWeight, ElementsAre(10, 5, 0, 10, 0, 0, 10, 0, 0));
  EXPECT_TRUE(level.goals.numOfupMonster[colour_slot::kRed]);
  EXPECT_TRUE(level.goals.isSilverCoinGame && level.goals.CanDropSilverCoin);
}

TEST(Sketch, WhatTheNotationCanSayComesBackInTheSameWords) {
  EXPECT_EQ(level_text::words(sketch::write(sketch::read(kEverythingSketch), 3)),
            level_text::words(kEverythingSketch));
}

TEST(Sketch, WhatItCannotSayComesBackAsSetLines) {
  LevelFile level = sketch::read("frameless\ngoals r:5\n. . .\n. - .");
  level.goals.typeEndsGame = true;
  level.layout.multiPanelArray[0] = {{panel_type::kConveyorLeft}, {-1}};
  level.layout.pStrength[4] = 33;
  level.normalWeights[0] = 0;
  const std::string text = sketch::write(level, 0);
  // The levels are compared and not the texts, so the wording of the set lines may change as long
  // as it reads back to an equal level.
  EXPECT_EQ(sketch::read(text), level) << text;
}

TEST(Sketch, AFaultNamesItsLineOrLevel) {
  const std::vector<std::array<const char*, 2>> cases = {
      {"level 1\n. .\n\n. . .", "s:4: this row has 3 cells"},
      {"level 1\n. rg", "s:2: \"rg\": a cell has one colour"},
      {"goals buter:3", "s:1: \"buter:3\""},
      {"level 1\n.\nlevel 1\n.", "s:3: level 1 is there twice"},
      {"level 1\ngoals score:1000\n. . . .\nlevel 2\nmoves 5", "s: level 2: there is no grid"},
      {"level 4\nspawn silver:5\n.", "s: level 4: CanDropSilverCoin: has no effect"},
      {"*2", "s: there is no line \"mix 2\""},
      {".\nset moves 3", "s: a level has no field \"moves\""}};
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([&] { sketch::readAll(text, "s"); },
                testing::ThrowsMessage<LevelFileError>(testing::StartsWith(message)));
  }
}

TEST(Sketch, APortalThatFeedsItselfIsRefused) {
  const auto read = [](std::string_view board) {
    return sketch::read(fmt::format("goals score:1000\n{}", board));
  };
  EXPECT_THROW(read("Q1 .\n. .\nP1 ."), LevelFileError);
  EXPECT_THROW(read("E1 .\n. .\nD1 ."), LevelFileError);
  // The board differs from the one before in its middle cell alone: the # there interrupts the
  // column between the two ends, and the level is accepted.
  EXPECT_NO_THROW(read("E1 .\n# .\nD1 ."));
}

}  // namespace
}  // namespace quillby
