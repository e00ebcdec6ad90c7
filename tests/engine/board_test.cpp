/*
 * Builds tiny boards from text pictures and checks the engine on them: geometry, gravity and
 * refills, layers of panels and walls, layouts, effects and labels. A typical test makes a
 * SmallBoard, changes cells directly through gm(), lets the game settle and compares the resulting
 * picture or the state of the cells. Rows of a picture run from the top down, while x and y count
 * from 1 at the bottom left, so the last row is y = 1. Tests that open gaps by hand and then
 * settle call unsettle() first, so that the game takes up the changed cells.
 */
#include "engine/board_layout.h"
#include "engine/kinds/structural_kinds.h"
#include "engine/kinds/template_kinds.h"
#include "engine/qvx_relay.h"
#include "engine/visual_manager.h"
#include "types/small_board.h"

namespace quillby {
namespace {

// Five by five, so that 3,3 is the exact centre and a ring of radius 2 still fits on the grid.
constexpr const char* kOpen = ". . . . . / . . . . . / . . . . . / . . . . . / . . . . .";

GameManager& gm() {
  return SmallBoard::gm();
}

TEST(Grid, NeighboursShareTheirWallAndLieOneRingAway) {
  // Rings on squares count the diagonals: radius 2 is 5 x 5 less the inner 3 x 3, which is 16
  // cells. On hexagons a ring of radius r has 6r cells, so 6 and 12.
  for (const auto& [settings, ringOne, ringTwo] :
       {std::tuple{"", 8, 16}, {R"("boardType": "hexagon")", 6, 12}}) {
    SmallBoard board(kOpen, "", settings);
    for (Board* cell : gm().cells()) {
      for (Board* neighbour : cell->allNeighbourBoards) {
        SubBoardPanel* wall = cell->getSubPanelBetween(neighbour);
        // Both neighbours must get the same wall object, not two equal ones, or a hit from one
        // side would leave the other side's wall standing.
        EXPECT_EQ(wall, neighbour->getSubPanelBetween(cell));
        EXPECT_THAT(wall->masters, testing::UnorderedElementsAre(cell, neighbour));
        EXPECT_EQ(gm().boardRadiusDistance(cell->arrayRef, neighbour->arrayRef), 1);
        EXPECT_NEAR(glm::distance(cell->localPos, neighbour->localPos), gm().size, 0.01f);
      }
    }
    EXPECT_EQ(gm().getBoardsFromDistance({3, 3}, 1).size(), ringOne);
    EXPECT_EQ(gm().getBoardsFromDistance({3, 3}, 2).size(), ringTwo);
    // Column 3 ends at y = 5, so three steps up leave the board, and the answer is null rather
    // than the nearest cell.
    EXPECT_EQ(gm().board(3, 5).getBoardFromDirection(BoardDirection::Top, 3), nullptr);
  }
}

TEST(Gravity, FillsWhatItCanReach) {
  // In these pictures "!" is a cell without a piece, "-" a hole, "#" a block, "_" a wall under its
  // cell and "t" a piece that can be told apart after its fall. A "." in the result stands for an
  // ordinary piece, so it also proves that the cell was refilled.
  struct Case {
    const char* name;
    const char* grid;
    const char* after;
    const char* settings = "";
  };
  // In the stump case the gap at 2,1 lies under a block and can be filled slantwise from 1,2 or
  // 3,2. The "t" starts at 1,2 and must end in the gap, which pins down that the left side goes
  // first. In the sealed case the whole row above is blocked, so the gap has to stay "!".
  const std::vector<Case> cases{
      {"straight down", "t / ! / !", ". / . / t"},
      {"through holes", "t / - / - / !", ". / - / - / t"},
      {"round a stump, from the left first", "t # . / . ! .", ". # . / . t ."},
      {"round a wall", "t ._ / . !", ". . / . t"},
      {"not into a sealed cell", "# # # / . ! .", "# # # / . ! ."},
      {"upwards", "! / ! / t", "t / . / .", R"("gravity": "up")"},
      {"leftwards", "! ! ! t", "t . . .", R"("gravity": "left")"},
      {"rightwards", "t ! !", ". . t", R"("gravity": "right")"},
      {"in place", "t / ! / - / !", "t / . / - / .", R"("newPieceMode": "appear")"},
  };
  for (const Case& each : cases) {
    SmallBoard board(each.grid, "", each.settings);
    board.settle();
    EXPECT_EQ(SmallBoard::picture(), each.after) << each.name;
  }
}

TEST(Gravity, CountsTheCellsThatWait) {
  SmallBoard board(". / . / . / . / .");
  // This leaves pieces at y = 5 and y = 2. Looking down from 5, the cells 4 and 3 are empty and
  // the piece at 2 ends the run, hence 2; counting on to the bottom adds y = 1, hence 3.
  for (const int y : {1, 3, 4}) {
    gm().board(1, y).piece()->removePiece();
  }
  EXPECT_EQ(gm().emptyBoxesBeyond(1, 5), 2);
  EXPECT_EQ(gm().countUnfilled(1, 5, false), 3);
  EXPECT_EQ(gm().countBlockedUnfilled(1, 5, false), 3);
  EXPECT_EQ(gm().countBlockedUnfilled(1, 5, true), 1);
}

TEST(Refills, AHexagonCascadeIsStoppedWithinTheLevelsColours) {
  // The cell 1,3 lies above two blues, so a blue drawn there would complete a line. With the combo
  // at 25 the draw has to leave blue out.
  SmallBoard board(". / b / b", "colours b y g r", R"("boardType": "hexagon")");
  gm().currentCombo = 25;
  std::set<int> drawn;
  // A hundred draws make it practically certain that each permitted colour turns up. The set sorts
  // them, so the expected slots have to be listed in ascending order.
  for (int i = 0; i < 100; ++i) {
    drawn.insert(gm().pieceTypes[piece_type::kNormal]->skinToUseDuringSpawn(1, 3));
  }
  using namespace colour_slot;
  EXPECT_THAT(drawn, testing::ElementsAre(kYellow, kGreen, kRed));
}

TEST(Refills, ARunawayCascadeStillFallsOnSquaresAndAppearsInPlaceOnHexagons) {
  // The "t" at the top tells the two refills apart: if pieces fall it ends at the bottom, and if
  // they appear in place it stays where it was.
  for (const auto& [settings, after] :
       {std::pair{"", ". / . / t"}, std::pair{R"("boardType": "hexagon")", "t / . / ."}}) {
    SmallBoard board("t / . / .", "", settings);
    for (const int y : {1, 2}) {
      gm().board(1, y).piece()->removePiece();
    }
    gm().currentCombo = 25;
    gm().unsettle();
    board.settle();
    EXPECT_EQ(SmallBoard::picture(), after) << settings;
  }
}

TEST(Refills, APieceInAHoleComesDownInACalmedCascadeToo) {
  struct Case {
    const char* grid;
    /// Where the piece comes from into the hole, and the cell that waits beyond it.
    Cell from;
    Cell waiting;
    const char* after;
    const char* settings;
  };
  for (const auto& [grid, from, waiting, after, settings] :
       {Case{"t / - / .", {1, 3}, {1, 1}, ". / - / t", R"("boardType": "hexagon")"},
        Case{". / - / t",
             {1, 1},
             {1, 3},
             "t / - / .",
             R"("boardType": "hexagon", "gravity": "up")"}}) {
    SCOPED_TRACE(settings);
    SmallBoard board(grid, "", settings);
    gm().board(waiting.x, waiting.y).piece()->removePiece();
    // The hole takes the piece before the source lets go of it. Cleared first, the source would
    // have no piece left to hand over.
    gm().board(1, 2).setPiece(gm().board(from.x, from.y).piece());
    gm().board(from.x, from.y).setPiece(nullptr);
    // The combo is raised after the piece is in the hole. Refills now appear in place on hexagons,
    // yet this piece must still finish its way, or it would be stuck where no piece may rest.
    gm().currentCombo = 25;
    gm().unsettle();
    board.settle();
    EXPECT_EQ(SmallBoard::picture(), after);
  }
}

TEST(Refills, AClimberTakesNoPlaceThatAPieceInAHoleIsComingTo) {
  // The two open cells of column 2 have a hole between them. With the piece of 2,3 put into that
  // hole, 2,1 is empty but already spoken for.
  SmallBoard board("# . # / # - # / # . #", "goals climber-y:3\nspawn climber:100");
  gm().board(2, 1).piece()->removePiece();
  gm().board(2, 2).setPiece(gm().board(2, 3).piece());
  gm().board(2, 3).setPiece(nullptr);
  // A climber placed in 2,1 now would leave the piece in the hole nowhere to go, and the last
  // check would find the hole still filled.
  gm().SpawMonster();
  EXPECT_FALSE(gm().board(2, 1).isFilled());
  gm().unsettle();
  board.settle();
  EXPECT_FALSE(gm().board(2, 2).isFilled());
}

TEST(PanelStacks, LayersAddUpAreOrderedAndWearOffFromTheTop) {
  SmallBoard board(kOpen);
  Board& cell = gm().board(1, 1);
  BoardPanel& stack = cell.panel;
  stack.addType(gm().panelTypes[panel_type::kLocked], 1);
  stack.addType(gm().panelTypes[panel_type::kShaded], 1);
  stack.addType(gm().panelTypes[panel_type::kLocked], 1);
  // The two locked layers merge into one of strength 2. With the shaded layer and the basic one
  // beneath that makes three entries, and locked is on top although shaded was added after it.
  ASSERT_EQ(stack.pi->size(), 3);
  EXPECT_TRUE(stack.is(panel_type::kLocked));
  EXPECT_EQ(stack.durability(), 2);

  // Two hits use up the strength of 2 and bring the shaded layer to the top.
  cell.panelHit();
  cell.panelHit();
  EXPECT_TRUE(stack.is(panel_type::kShaded));
  const Ref<Object> butter = stack.backPanel();
  stack.ForceDestroySpecialPanelInfo(stack.pi->back());
  // A destroyed object is gone only once the frame has run, so the reference is read after a step.
  board.driver().step();
  EXPECT_FALSE(butter);

  stack.addType(gm().panelKind<BlockPanel>(), 1);
  // A block leaves no room for a piece, so adding the panel also empties the cell.
  EXPECT_FALSE(cell.isFilled());
  stack.setStrength(-1);
  EXPECT_TRUE(stack.is(panel_type::kBasic));
}

TEST(Cells, OnlyForceDestroysAPieceThatWasJustMade) {
  SmallBoard board("r .");
  Board& cell = gm().board(1, 1);
  cell.setJustCreated(true);
  // An ordinary hit spares a piece marked as just created; the forced one ignores the mark and
  // still counts the red as collected.
  cell.destroyBox();
  EXPECT_TRUE(cell.isFilled());
  cell.forceDestroyBox();
  EXPECT_FALSE(cell.isFilled());
  EXPECT_EQ(gm().matchCount[colour_slot::kRed], 1);

  cell.syncReference();
  // A square has four sides. Gathering the references must leave four walls, not list a shared one
  // twice.
  EXPECT_EQ(cell.allSubPanels.size(), 4);
}

TEST(Cells, APieceThatWaitsAboveTheBoardStaysUnseenAndGetsNoGift) {
  SmallBoard board("t");
  // On a board of one cell, 1,2 belongs to the frame of holes round the grid, where new pieces
  // wait before they fall in.
  Board& hole = gm().board(1, 2);
  hole.spawnNew(gm().pieceTypes[piece_type::kNormal], Vec3{0}, 0.1f, colour_slot::kRed);
  hole.piece()->dressMe();
  EXPECT_EQ(hole.piece()->thisPiece->tint.a, 0);
  // The plain piece in the hole would be a candidate but for its place, and the "t" on the board
  // does not qualify either, so nothing may be selected.
  SmallBoard::wc().PetrandomSpecialABoard_Bomb();
  EXPECT_EQ(SmallBoard::wc().selected_temp, nullptr);
}

TEST(Cells, OneTakesOverAnothersPieceAndLayers) {
  SmallBoard board("I2r b / # #");
  Board& source = gm().board(1, 2);
  Board& target = gm().board(2, 2);
  target.SetBoard(source);
  EXPECT_EQ(target.piece()->slotNum, colour_slot::kRed);
  // Taking over a cell shares the view and the list of layers instead of copying them, so both
  // cells refer to the same objects afterwards.
  EXPECT_EQ(target.piece()->thisPiece, source.piece()->thisPiece);
  EXPECT_EQ(target.panel.pi, source.panel.pi);

  // The block at 1,1 has no piece, so the target becomes empty. It must merely let go of the
  // shared view: destroying it would take the piece away from the source too.
  target.SetBoard(gm().board(1, 1));
  EXPECT_FALSE(target.isFilled());
  EXPECT_TRUE(source.piece()->thisPiece);
}

TEST(Cells, ATapOnAPanelViewIsRelayedWithItsCell) {
  SmallBoard board(". . . / . . #");
  std::vector<Cell> tapped;
  QVXRelay::dlgOnPanelClick.emplace_back([&tapped](int x, int y) { tapped.push_back({x, y}); });
  Object& view = *gm().board(3, 1).panel.frontPanel();
  view.add<BoxCollider>(Vec2(1));
  board.driver().tap(view);
  EXPECT_THAT(tapped, testing::ElementsAre(Cell{3, 1}));
}

TEST(Kinds, TheTemplatesAreHarmlessStartingPoints) {
  class OpenWall : public ASubPanelTemplate {};
  SmallBoard board(kOpen);
  Board& cell = gm().board(1, 1);

  auto& panel = gm().panelManager->add<APanelTemplate>();
  panel.hasNoSkin = true;
  cell.panel.setType(&panel, 3);
  auto& wallKind = gm().subPanelManager->add<OpenWall>();
  wallKind.hasNoSkin = true;
  SubBoardPanel& wall = *cell.getSubPanelFrom(BoardDirection::Top);
  wall.setType(&wallKind, 1);
  wall.setStrength(2);
  cell.panelHit();
  EXPECT_EQ(cell.panel.durability(), 1);
  // A hit on the cell reaches its walls as well. The wall goes from 2 to 1, and the second hit
  // removes it, after which spnd() is null.
  EXPECT_EQ(wall.durability, 1);
  EXPECT_TRUE(wall.allowsGravity() && wall.isMatchable() && wall.isSwitchable() && !wall.isSolid());
  cell.panelHit();
  EXPECT_EQ(wall.spnd(), nullptr);

  const MatchLines lines{.linkedCubesX = {&cell, &cell}};
  EXPECT_FALSE(gm().pieceManager->add<APieceTemplate>().matchConditions(1, 1, lines));
}

TEST(Layout, ARandomOneKeepsItsLimitsAndTheLevelCanBeReadAgain) {
  SmallBoard board(kOpen);
  auto& layout = gm().object().require<BoardLayout>();
  // A copy, not a reference, because randomize() changes the array in place.
  const auto fromFile = layout.panelArray;
  // Each type may occur at most once and blocks not at all. The loop below starts at 1, so type 0
  // is not held to a limit.
  layout.randomPanelLimit.assign(panel_type::kCount, {1});
  layout.randomPanelLimit[panel_type::kBlock] = {0};
  layout.randomize();
  for (int type = 1; type < panel_type::kCount; ++type) {
    EXPECT_LE(std::ranges::count(layout.panelArray, type),
              layout.randomPanelLimit[type].randomLimit);
  }
  EXPECT_NE(layout.panelArray, fromFile);

  layout.currentLevel = store::getInt("RozaRuvov_Level_Name");
  layout.LoadLevelInformation();
  EXPECT_EQ(layout.panelArray, fromFile);
}

TEST(Layout, FixedColoursThatLineUpOnlyOnHexagonsGiveWayThere) {
  // Red at 1,1 and 2,1 and 3,2 stand on a slant of a hexagon.
  for (const bool hexagon : {false, true}) {
    // On squares the three reds form no line and all stay. On hexagons the one at 3,2 has to
    // change colour, while the two in the bottom row keep theirs.
    SmallBoard board(". . r / r r .", "", hexagon ? R"("boardType": "hexagon")" : "");
    EXPECT_EQ(gm().score, 0);
    const auto slot = [](int x, int y) { return gm().board(x, y).piece()->slotNum; };
    EXPECT_EQ(slot(1, 1), colour_slot::kRed);
    EXPECT_EQ(slot(2, 1), colour_slot::kRed);
    EXPECT_EQ(slot(3, 2) == colour_slot::kRed, !hexagon);
  }
}

TEST(Layout, AMissingLevelLeadsToTheMapWithOneErrorAndNoHeartTaken) {
  // Empties the log of earlier errors, so that the check below sees those of this game.
  logging::take(logging::Level::Error);
  const TempFolder noLevels;
  // The doubled braces are fmt's escape for the single braces of the JSON. The folder is declared
  // before the driver and so outlives it.
  Driver game({.scene = "GameScene",
               .level = 7,
               .settings = fmt::format(R"({{"levelFolder": "{}"}})", noLevels.path().string())});
  EXPECT_EQ(scenes::currentName(), "map");
  EXPECT_THAT(logging::take(logging::Level::Error), testing::Contains(testing::HasSubstr("7.xml")));
  EXPECT_FALSE(store::has("global_item_heart_num"));
}

TEST(Effects, AWideCrossStaysOnTheGridAndNeedsBothTemplates) {
  SmallBoard board(kOpen);
  CustomAnimations& effects = *gm().animScript;
  effects.horizontalAnim = effects.verticalAnim = Template("beam", [](Object&) {});
  const auto beams = [] {
    return std::ranges::count(scenes::root().children(), "beam", &Object::name);
  };
  // At the corner a part of the wide cross would lie off the grid, which leaves four beams.
  effects.doAnim(animType::ARROWTX, 0, 0);
  EXPECT_EQ(beams(), 4);
  effects.horizontalAnim = {};
  // With one template missing the cross is not drawn at all, not even its other half. No frame
  // runs in between, so the first four beams are still there to be counted.
  effects.doAnim(animType::ARROWVH, 2, 2);
  EXPECT_EQ(beams(), 4);
}

TEST(Visuals, PlainLabelsFollowTheScoreAndTheMoves) {
  SmallBoard board(kOpen);
  VisualManager& visuals = *QVXUtils::vm;
  visuals.scoreTxtObject = scenes::create("score").add<Label>();
  visuals.movesTxtObject = scenes::create("moves").add<Label>();
  visuals.start(visuals.GUIUpdate());
  gm().score = 120;
  gm().moves = 3;
  // The labels are written by the running coroutine and not by the assignments, so it needs some
  // frames to catch up.
  board.driver().wait(0.2f);
  EXPECT_EQ(visuals.scoreTxtObject->text, "120");
  EXPECT_EQ(visuals.movesTxtObject->text, "3");
}

}  // namespace
}  // namespace quillby
