/*
 * Checks the level editor's changes to layouts read from text sketches, and the grid that is drawn
 * as an authoring aid. A LevelEditor works on the LevelFile it is given, so tests call the editor
 * and then look at the layout, or write it out and compare texts. VisualizedGrid works out its
 * corners from the settings in gm, on drawing or through SetValues.
 */
#include "goals/authoring/level_editor.h"

#include "data/sample_level.h"
#include "goals/authoring/sketch.h"
#include "goals/authoring/visualized_grid.h"

namespace quillby {
namespace {

using testing::ElementsAre;

// The level is taken by value, so BuQuanQita completes a copy and the caller can go on editing its
// own.
void expectSketch(LevelFile level, const std::string& text) {
  LevelEditor(level).BuQuanQita();
  EXPECT_EQ(sketch::write(level, 1), sketch::write(sketch::read(text), 1));
}

TEST(LevelEditor, TogglesWrapAroundAndBringDefaultStrengths) {
  // A level has room for a line of three, which the editor then takes away.
  LevelFile level = sketch::read("frameless\ngoals score:1000\n. BI . .");
  const LevelLayout& layout = level.layout;
  LevelEditor editor(level);
  editor.ShanLie(4);
  editor.ShanLie(3);
  // Stepping below zero lands on kPortalBB, and one step past that returns to 0. That is why
  // clickAll(1) leaves cell 0 at 0 and cell 1 at 1.
  editor.togglePanel(0, -3);
  EXPECT_EQ(layout.panelArray[0], panel_type::kPortalBB);
  editor.clickAll(1);
  EXPECT_THAT(layout.panelArray, ElementsAre(0, 1));
  editor.toggleMultiPanel(1, 3, 1);
  editor.setMultiPanel(1, panel_type::kRock, 2);
  EXPECT_THAT(layout.multiPanelArray[1].panelArray, ElementsAre(3, 10, 4));
  EXPECT_THAT(layout.multiPanelArray[1].pStrength, ElementsAre(1, 3, 1));
  editor.toggleColor(0, -1);
  editor.toggleColor(1, 6);
  EXPECT_THAT(layout.colorArray, ElementsAre(5, 0));
  editor.toggleSubPanelLRAlt(5, 1);
  EXPECT_EQ(layout.spLRAltStrength[5], 1);
  editor.toggleSubPanelTB(1, 1);
  editor.toggleSubPanelLR(2, -1);
  EXPECT_THAT(layout.subPanelTBArray, ElementsAre(0, 1, 0, 0, 0, 0));
  EXPECT_THAT(layout.subPanelLRArray, ElementsAre(0, 0, wall_type::kCount - 1, 0, 0, 0));
  editor.togglePiece(1, -1);
  EXPECT_THAT(layout.pieceArray, ElementsAre(0, piece_type::kCount - 1));
  editor.toggleSnowSkin(1, 4);
  EXPECT_THAT(layout.snowPanelSkinArray, ElementsAre(0, 4));

  EXPECT_THROW(editor.setPanel(2, 0), LevelFileError);
  EXPECT_THROW(editor.setPiece(0, 16), LevelFileError);
  EXPECT_THROW(editor.setMultiPanel(0, 3, 1), LevelFileError);
  EXPECT_THROW(editor.ShanHang(1), LevelFileError);
}

TEST(LevelEditor, EverythingMovesWithItsCellWhenTheBoardChangesSize) {
  const std::string header = "goals shell:1\nmix 1 r\n";
  LevelFile level = sketch::read(header + "frameless\nT1^ S_ *1| .\n.!| C@ . .\nBI_ h y@ .");
  LevelEditor editor(level);
  // Two rows and two columns are added, which is the one-cell frame that sketch::read puts around
  // the expected texts, as they do not say frameless. Positions below count that frame: column 3
  // is the second column of the sketch, and row 3 its second row.
  for (int twice = 0; twice < 2; ++twice) {
    editor.BuHang();
    editor.BuQuanLie();
  }
  editor.toggleConvey(3, 1);
  expectSketch(level, header + "T1^ S_ *1| .\n.!| C@ . .\nBI_ h y@ . >>");
  editor.ShanLie(3);
  expectSketch(level, header + "T1^ *1| .\n.!| . .\nBI_ y@ . >>");
  editor.ShanHang(3);
  expectSketch(level, header + "T1^ *1| .\nBI_ y@ . >>");
}

// The frame makes 3 by 3 cells into 5 by 5. Playing cells stay 0, while the last frame corner gets
// 1, unlike the other three, because the cell it touches diagonally is itself a hole.
TEST(LevelEditor, HolesGetTheSkinThatFitsTheirNeighbours) {
  EXPECT_THAT(sketch::read("goals score:1000\n. . .\n. - .\n. . -").layout.pStrength,
              ElementsAre(13, 10, 10, 10, 14,  //
                          9, 0, 0, 0, 8,       //
                          9, 0, 2, 0, 8,       //
                          9, 0, 0, 17, 12,     //
                          11, 7, 7, 12, 1));
}

TEST(LevelEditor, ALevelLoadsAgainAfterEachReset) {
  using E = LevelEditor;
  // Every cell of the board plays after a reset, so the board is no wider than the screen.
  const LevelFile full =
      sketch::read("frameless\ngoals butter:1 shell:1\nB2 tr_ .| h\n. Sg . .\n. . . .");
  for (const auto reset : {&E::resetMe, &E::resetPanelOnly, &E::resetPieceOnly, &E::resetColorOnly,
                           &E::resetSubPanelOnly}) {
    LevelFile level = full;
    (LevelEditor(level).*reset)();
    EXPECT_NE(level.layout, full.layout);
    EXPECT_EQ(LevelFile::parse(level.serialise(1), "reset").layout, level.layout);
  }
}

TEST(VisualizedGrid, DrawsAHexagonBoardAndFollowsItWhenItMoves) {
  VisualizedGrid grid;
  EXPECT_TRUE(grid.draw().empty());
  grid.gm = {BoardType::Hexagon, 3, 1, 2, 10};
  const auto lines = grid.draw();
  ASSERT_EQ(lines.size(), 8 + 3 * 8);
  EXPECT_EQ(lines[0].from, Vec3(-3 * 0.865f, 1.25f, -0.5f));
  EXPECT_EQ(grid.Item(1, 0), Vec3(0, -0.5f, 0));
  EXPECT_EQ(grid.Item(2, 0), Vec3(2 * 0.865f, 0.5f, 0));
  EXPECT_FLOAT_EQ(grid.TileSize2DPadded().x, 0.9f * 2 * 0.865f);
  grid.gm->position.y = 10;
  // The corner is checked before each draw, so it must keep its old value through six draws after
  // the move; the seventh brings 1 + 10 = 11.
  for (int draw = 0; draw < 7; ++draw) {
    EXPECT_EQ(grid.Corners.TopL.y, 1);
    grid.draw();
  }
  EXPECT_EQ(grid.Corners.TopL.y, 11);
}

TEST(VisualizedGrid, FindsTheSameCellFromEachCorner) {
  VisualizedGrid grid;
  grid.gm = {BoardType::Square, 4, 3, 2};
  grid.SetValues();
  // Four by three cells of size 2 span 8 by 6 around the origin, so the first cell's centre is at
  // -4 + 1 and 3 - 1.
  const Vec3 centre(-3, 2, 0);
  EXPECT_EQ(grid.Corners.CalculatePosFromTopLeft(0, 0, 2), centre);
  EXPECT_EQ(grid.Corners.CalculatePosFromTopRight(3, 0, 2), centre);
  EXPECT_EQ(grid.Corners.CalculatePosFromBottomLeft(0, 2, 2), centre);
  EXPECT_EQ(grid.Corners.CalculatePosFromBottomRight(3, 2, 2), centre);
}

}  // namespace
}  // namespace quillby
