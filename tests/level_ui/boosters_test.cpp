/*
 * Plays boosters, the guide, timed effects and the sound switches through simulated input, and
 * checks what they leave on the board and in stock. A booster is dragged from its button to a
 * cell, and the test then waits until the turn comes back. The stock in PropertyData and the
 * guide's state in Guidedata are static, so they are read without going through the scene. A level
 * must be open before the helpers that use the game or gm() are called.
 */
#include <gtest/gtest.h>

#include "level_fixture.h"
#include "level_ui/behaviours/fx_toggle.h"
#include "level_ui/behaviours/timed_removal.h"
#include "level_ui/boosters/booster.h"
#include "level_ui/tutorial/guide_data.h"
#include "playtest/bot/board_checks.h"
#include "playtest/bot/bot.h"

namespace quillby {
namespace {

GameManager& gm() {
  return *QVXUtils::gm;
}

class Boosters : public LevelInterface {
 protected:
  /// Thick butter everywhere, which shows the cells that are hit.
  void openButteredLevel() {
    open(5, "moves 20\ngoals r:500", R"(
        B3 B3 B3 B3 #
        B3 B3 B3 B3 B3
        B3 B3 B3 B3 B3
        B3 B3 B3 B3 -)");
  }

  // Leaves the pointer pressed, so the drag goes on until letGo() and a test can look at the
  // preview or open a panel in between.
  void pickUp(int tag, Vec2 to) {
    const Vec2 button = game->screenPoint(game->require(Booster::of(tag).button));
    game->send({.kind = InputEvent::Kind::Press, .position = button});
    game->send({.kind = InputEvent::Kind::Move, .position = to});
  }

  void letGo() { game->send({.kind = InputEvent::Kind::Release, .position = Input::pointer()}); }

  // Keeps the order of gm().cells(). The lists that tests compare with it are therefore written
  // column by column, each from the bottom up.
  static std::vector<Cell> cellsWhere(const std::function<bool(const Board&)>& test) {
    std::vector<Cell> cells;
    for (const Board* cell : gm().cells()) {
      if (test(*cell)) {
        cells.push_back(cell->arrayRef);
      }
    }
    return cells;
  }

  // A marker belongs to a cell when their x and y are exactly equal.
  static std::vector<Cell> previewed() {
    return cellsWhere([](const Board& cell) {
      return std::ranges::any_of(scenes::root().children(), [&](const Object* marker) {
        return marker->name.starts_with("marker_") && marker->isActive() &&
               Vec2(marker->position()) == Vec2(cell.position());
      });
    });
  }

  // Panels start at durability 3, so a lower value means a hit. A panel that is gone altogether
  // would not be listed.
  static std::vector<Cell> hit() {
    return cellsWhere([](const Board& cell) {
      return cell.panel.is(panel_type::kShaded) && cell.panel.durability() < 3;
    });
  }
};

TEST_F(Boosters, HitThePreviewedCellsAndAreNoMove) {
  struct Case {
    int tag;
    Cell on;
    std::vector<Cell> cells;
    /// Until the last of them is hit.
    float seconds;
  };
  // The area around {1, 1} is cut off by the board's edge, which leaves four cells. The row at y 1
  // ends at x 4 because its fifth cell is a hole.
  const std::vector<Case> cases{
      {Booster::kCell, {2, 3}, {{2, 3}}, 0.3f},
      {Booster::kArea, {1, 1}, {{1, 1}, {1, 2}, {2, 1}, {2, 2}}, 0.1f},
      {Booster::kRow, {3, 1}, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}, 0.9f},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.tag);
    openButteredLevel();
    // Near enough to the cell on the left to have that one in range too.
    pickUp(each.tag, screenPointOf(each.on) - Vec2(22, 0));
    game->wait(0.5f);
    EXPECT_EQ(previewed(), each.cells);
    letGo();
    EXPECT_FALSE(gm().acceptsInput());
    game->wait(each.seconds);
    // Read before the wait for the turn, during which the board moves on and further cells could
    // be hit.
    EXPECT_EQ(hit(), each.cells);
    game->waitUntil(Driver::isPlayersTurn);
    game->wait(0.2f);
    checkBoard(gm());
    EXPECT_TRUE(previewed().empty());
    EXPECT_EQ(Booster::of(each.tag).count(), 0);
    EXPECT_EQ(gm().moves, 0);
  }
}

TEST_F(Boosters, TheSnowmanMakesLinePiecesFromTheTopAndThenFiresThem) {
  openButteredLevel();
  dropBooster(*game, "property_v", {2, 2});
  const auto lines = [] {
    return cellsWhere([](const Board& cell) {
      return cell.holds(piece_type::kHorizontal) || cell.holds(piece_type::kVertical);
    });
  };
  game->wait(0.7f);
  // Column 2 has four cells and is filled downwards: y 4 and 3 hold line pieces by now, and all
  // four do after the next wait, still with no panel hit.
  EXPECT_EQ(lines(), (std::vector<Cell>{{2, 3}, {2, 4}}));
  game->wait(0.7f);
  EXPECT_EQ(lines().size(), 4);
  EXPECT_TRUE(hit().empty());
  game->waitUntil(Driver::isPlayersTurn);
  game->wait(0.2f);
  checkBoard(gm());
  EXPECT_TRUE(game->hasPlayed("arrowSoundFx"));
}

TEST_F(Boosters, CollectAGoalPieceOnce) {
  struct Case {
    const char* goal;
    const char* piece;
    GoalKind kind;
  };
  for (const auto [goal, piece, kind] :
       {Case{"lollipop:5", "l", GoalKind::Lollipop}, Case{"silver:5", "i", GoalKind::SilverCoin}}) {
    // Walks the tags as a range, so a booster whose tag lies outside kCell to kColumn is not
    // tried.
    for (int tag = Booster::kCell; tag <= Booster::kColumn; ++tag) {
      SCOPED_TRACE(fmt::format("{} under booster {}", goal, tag));
      open(5, fmt::format("moves 20\ngoals {}", goal),
           fmt::format("r g b y\ng {} y r\nb y r g\ny r g b", piece));
      // The goal piece stands at {2, 3} itself, in the second row from the top. Taken once it
      // leaves 5 - 1 = 4 to collect; counted twice it would leave 3.
      dropBooster(*game, Booster::of(tag).button, {2, 3});
      game->waitUntil(Driver::isPlayersTurn);
      EXPECT_EQ(goals().remaining(kind, -1), 4);
    }
  }
}

TEST_F(Boosters, HandTheTurnBackOnceAndForAll) {
  for (int tag = Booster::kCell; tag <= Booster::kColumn; ++tag) {
    SCOPED_TRACE(fmt::format("booster {}", tag));
    open(5, "moves 20\ngoals r:500");
    dropBooster(*game, Booster::of(tag).button, {2, 3});
    game->waitUntil(Driver::isPlayersTurn);
    // A drag that begins as the turn comes back must not be refused half-way.
    for (int frame = 0; frame < Time::kFramesPerSecond; ++frame) {
      game->step();
      ASSERT_TRUE(gm().acceptsInput()) << "frame " << frame;
    }
  }
}

TEST_F(Boosters, CostNothingWhereTheyDoNothing) {
  // The top row is y 5, so the cells tried below are the #, the hole and one of the S cells.
  open(5, "moves 20\ngoals r:500", "# . . -\n. . . .\n. . . .\n. . . .\nS S S S");
  for (const Cell cell : {Cell{1, 5}, Cell{4, 5}, Cell{2, 1}}) {
    dropBooster(*game, "property_h", cell);
    EXPECT_EQ(PropertyData::property_num_h, 1);
    EXPECT_TRUE(gm().acceptsInput());
  }
}

TEST_F(Boosters, AreSafeFromPanelsAndFromAPauseInMidDrag) {
  openButteredLevel();
  pickUp(Booster::kCell, screenPointOf({2, 2}));
  gum().showPausePanel();
  // The release arrives while the pause panel is open, and the dragged picture must still be gone
  // afterwards.
  letGo();
  gum().hidePausePanel();
  game->wait(1);
  EXPECT_FALSE(game->isVisible("DraggedBooster"));

  // This panel does not pause the level.
  gum().RewardPetPanel[0]->show();
  game->tapAt(game->screenPoint(game->require("property_ref")));
  // Both are still at 1: neither the interrupted drag nor the tap with the panel open has used one
  // up.
  EXPECT_EQ(PropertyData::property_num_one, 1);
  EXPECT_EQ(PropertyData::property_num_ref, 1);
}

class Guide : public LevelInterface {
 protected:
  // Starts from the fixture's options, so whatever a test changes in them, such as a sketch, must
  // be set before this call.
  void openUnseen(int level) {
    options.scene = "GameScene";
    options.level = level;
    game.emplace(options);
    game->waitUntil(Driver::isPlayersTurn);
  }
};

TEST_F(Guide, LetsNothingButTheTaughtMoveThrough) {
  openUnseen(1);
  game->waitUntil(isGuideWaiting);
  const auto before = hashBoard(gm());
  // The second step's swap, a booster on another cell, and the shuffle.
  game->swap({5, 5}, {6, 5});
  dropBooster(*game, "property_one", {4, 4});
  game->tap("property_ref");
  game->wait(8);
  EXPECT_EQ(hashBoard(gm()), before);
  // One of each is still in stock, so the sum is 2 if neither attempt was paid for.
  EXPECT_EQ(PropertyData::property_num_one + PropertyData::property_num_ref, 2);
  EXPECT_TRUE(gm().suggestObj.empty());

  game->swap({3, 2}, {3, 3});
  game->wait(0.5f);
  EXPECT_EQ(gm().moves, 1);
  gum().ExitGame();
  game->waitForScene("map");
  // These are static and outlive the level's scene, so leaving in the middle of the guide has to
  // reset them.
  EXPECT_FALSE(Guidedata::guide_state);
  EXPECT_EQ(Guidedata::guide_and_level, -1);
}

TEST_F(Guide, LeavesOutStepsWhoseSwapCannotBeMade) {
  // The guide's first swap, {3, 2} with {3, 3}, runs into the S here, and the second, {5, 5} with
  // {6, 5}, lies outside a board of four by four.
  options.sketches[1] = "moves 20\ngoals r:500\n. . . .\n. . S .\n. . . .\n. . . .";
  openUnseen(1);
  game->waitUntil([] { return !Guidedata::guide_state; }, "the guide's end", 5);
  EXPECT_FALSE(gm().isCheckingPossibleMoves);
}

TEST_F(Guide, GivesWayToALevelThatIsWon) {
  openUnseen(1);
  game->waitUntil(isGuideWaiting);
  // Sets the count directly instead of playing, so that the win comes while the guide still waits
  // for its move.
  gm().matchCount[colour_slot::kBlue] = 15;
  game->waitUntil([] { return gum().GameWinPanel->isActive(); }, "the win");
  EXPECT_FALSE(game->isVisible("obj_bg"));
}

TEST_F(Boosters, EffectsRemoveThemselvesInTime) {
  openButteredLevel();
  // Listed from the shortest life to the longest. All are timed from one common start and awaited
  // in turn, so a shorter one after a longer one would be found gone too late and measured
  // wrongly.
  std::vector<std::pair<Ref<Object>, float>> lives;
  const auto timed = [&lives](float life) -> Object& {
    return *lives.emplace_back(scenes::create("effect"), life).first;
  };
  timed(0.5f).add<DestoryMe>(0.5f);
  timed(1).add<DestoryByMyself>();
  Object& burst = timed(1.5f);
  // Emits for 1 second, and the last spark lives another 0.5, which makes the 1.5 expected of the
  // whole.
  burst.add<ParticleSystem>(
      std::vector<Emitter>{{.sprites = {"spark"}, .duration = 1, .life = {0.5f}}});
  burst.add<Lifespan>();
  timed(2).add<EffectManager>();
  timed(3).add<DestoryMe>();
  const float begin = Time::now();
  for (const auto& [object, life] : lives) {
    game->waitUntil([&object] { return !object; });
    EXPECT_NEAR(Time::now() - begin, life, 0.1f);
  }
}

TEST_F(Boosters, TheBoardsSoundSwitchesFollowTheirClicks) {
  openButteredLevel();
  scenes::build([] {
    Object& group = scenes::create("Sound Buttons");
    group.add<FXToggle>();
    int type = 0;
    for (const char* name :
         {"FX Button on", "FX Button off", "Music Button on", "Music Button off"}) {
      Object& button = group.addChild(name, {type * 3, 10});
      button.add<BoxCollider>(Vec2(2));
      // The type is the button's place in the list, so the names must stay in the order of
      // soundButtonType.
      button.add<FXTracker>().IamA = static_cast<soundButtonType>(type++);
    }
  });
  game->tap("FX Button on");
  game->tap("Music Button on");
  // A tap on a button named "on" switches its sound off, and the one named "off" switches it on
  // again.
  EXPECT_FALSE(gm().audioScript->enableSoundFX || gm().audioScript->enableMusic);
  game->tap("FX Button off");
  EXPECT_TRUE(gm().audioScript->enableSoundFX);
  EXPECT_FALSE(game->isVisible("Music Button on"));
}

}  // namespace
}  // namespace quillby
