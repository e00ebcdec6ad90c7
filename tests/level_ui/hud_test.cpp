/*
 * Opens small levels and checks the interface drawn over the board: goal slots, stars, clock,
 * combo text, bear, pause bar, overlays and the win tally. Tests built on `LevelInterface` call
 * `open` first, because `gum()` reaches the interface through globals of the running game. They
 * then make a move or call the interface directly, let game time pass, and read the scene by
 * object path. Opening a second level destroys the first `Driver`, so `gum()` has to be fetched
 * again afterwards. The last test needs no level and builds its own scene.
 */
#include "level_ui/characters.h"
#include "level_ui/dialog_animation.h"
#include "level_ui/hud_pop_up.h"
#include "level_ui/level_fixture.h"
#include "level_ui/screen_fitting.h"
#include "level_ui/tutorial/guide_manager.h"

namespace quillby {
namespace {

using testing::ElementsAre;

TEST_F(LevelInterface, GoalsGetSlotsInKindOrderAndAreTickedOnce) {
  open(7, "moves 9\ngoals line:2 r:8 y:12");
  // The header names line, red, yellow; the list comes out with colours first by slot number,
  // yellow 1 before red 3, and the line piece last with slot -1.
  EXPECT_THAT(gum().typeList,
              ElementsAre(GoalRow{GoalKind::Colour, 1, 12}, GoalRow{GoalKind::Colour, 3, 8},
                          GoalRow{GoalKind::LinePiece, -1, 2}));
  // The sum of all the goals: 12 + 8 + 2.
  EXPECT_EQ(gum().typeTotalCount, 22);
  EXPECT_EQ(gum().getSlotUIPostion("goal_23"), gum().grouplist.at(2).get());
  EXPECT_EQ(gum().getSlotUIPostion("goal_0"), nullptr);
  // Slots count from zero, so slot 1 is the second goal in the list, red with 8 to collect.
  EXPECT_EQ(game->text("Targets/group 3/slot 1"), "8");

  // Reports the goal as met twice. The tick must stay, and the sound counted below must play only
  // the first time.
  for (int time = 0; time < 2; ++time) {
    gum().changeTopTargetTypeLable(1, 0);
    game->wait(0.2f);
  }
  EXPECT_TRUE(game->isVisible("Targets/group 3/slot 1/enough 1"));
  EXPECT_FALSE(game->isVisible("Targets/group 3/slot 1/count 1"));
  EXPECT_EQ(std::ranges::count(game->audio().sounds, "misssionComplateOne"), 1);
}

// Nine goals are more than the layout has slots for. All nine stay in `typeList`, and a move still
// counts the moves down from 9 to 8.
TEST_F(LevelInterface, MoreGoalsThanSlotsStillPlay) {
  open(7, "moves 9\ngoals b:9 y:9 g:9 r:9 n:9 line:1 bomb:1 rainbow:1 lollipop:1");
  matchApples();
  game->wait(3);
  EXPECT_EQ(gum().typeList.size(), 9);
  EXPECT_EQ(game->text("Moves/number"), "8");
}

TEST_F(LevelInterface, StarsFollowTheItemsCollected) {
  open(7, "moves 9\ngoals r:10");
  // The bar is full at 12 items although the goal is 10. So 3 items fill a quarter and earn no
  // star, 4 fill a third and earn one, 11 earn two and 12 earn three; 40 stays capped at a full
  // bar.
  for (const auto [items, stars] : {std::pair{3, 0}, {4, 1}, {7, 1}, {11, 2}, {12, 3}, {40, 3}}) {
    gum().typeCurrentCount = items;
    // A huge score is passed to show that it has no say in the stars on a level with item goals.
    gum().updateScoreLable(1'000'000);
    game->wait(0.5f);
    EXPECT_EQ(gum().starStatus, stars) << items;
    EXPECT_FLOAT_EQ(gum().FillBar->fillAmount, std::min(1.f, static_cast<float>(items) / 12));
  }
}

TEST_F(LevelInterface, AScoreLevelShowsItsScoreAndItsClock) {
  open(7, "time 30\ngoals score:99999");
  matchApples();
  game->wait(4);
  EXPECT_NE(game->text("Score/number"), "0");
  EXPECT_EQ(gum().starStatus, 0);
  EXPECT_FALSE(game->isVisible("Hud/Moves"));
  // Thirty seconds less the four waited, with two seconds of slack for the time that the opening
  // and the swap take.
  EXPECT_NEAR(std::stoi(game->text("Time/number")), 26, 2);
}

TEST_F(LevelInterface, ARestartedComboLastsItsFullTime) {
  open(7, "moves 9\ngoals r:10");
  // The second combo starts 0.4 s into the first, after the first is stopped by its name. At the
  // first check the second has run 1.4 s and the first would have run 1.8 s; as the text is gone
  // by 1.6 s, a leftover first run would already have shrunk it.
  for (const int count : {2, 3}) {
    gum().stop("displayCombo");
    gum().start(gum().displayCombo(count), "displayCombo");
    game->wait(0.4f);
  }
  game->wait(1);
  EXPECT_EQ(gum().combotxt->text, "Combo\n3");
  EXPECT_NEAR(gum().combotxt->object().localScale.x, 1, 0.01);
  game->wait(0.2f);
  EXPECT_EQ(gum().combotxt->object().localScale.x, 0);
}

TEST_F(LevelInterface, ButterAndShellCountersTurnIntoTheirOwnTicks) {
  open(7, "moves 9\ngoals g:90");
  // This level has neither goal, so the labels and their ticks are supplied by hand. The ticks
  // start hidden, so one that is visible later was shown by its own counter reaching zero.
  gum().topShadowLable = scenes::create("butter").add<Label>();
  gum().topTreasureLable = scenes::create("shells").add<Label>();
  gum().shadowEnough = scenes::create("butterDone");
  gum().TreasureEnough = scenes::create("shellsDone");
  gum().shadowEnough->hide();
  gum().TreasureEnough->hide();
  gum().updateShadesLable(4);
  gum().updateTreasureLable(0);
  EXPECT_EQ(game->text("butter"), "4");
  EXPECT_FALSE(game->isVisible("butterDone") || game->isVisible("shells"));
  EXPECT_TRUE(game->isVisible("shellsDone"));
}

TEST_F(LevelInterface, TheBearStrikesOnItsCountAndTheBoardPlaysOn) {
  open(7, "moves 9\ngoals g:90\nbear 2");
  const auto iceBlocks = [] {
    return std::ranges::count_if(QVXUtils::gm->cells(),
                                 [](Board* cell) { return cell->panel.is(panel_type::kRock); });
  };
  // The count of 2 drops to 1 without a strike. The turn played next uses up the last one, which
  // makes a single ice block and sets the count back to 2.
  gum().countdonwAttack();
  game->wait(2);
  EXPECT_EQ(game->text("attack_left"), "1");
  EXPECT_EQ(iceBlocks(), 0);

  matchApples();
  game->waitUntil([&] { return iceBlocks() == 1; }, "the ice");
  EXPECT_EQ(game->text("attack_left"), "2");
  game->waitUntil(Driver::isPlayersTurn);
  // Once the board has settled, the frozen cell must hold no piece.
  for (const Board* cell : QVXUtils::gm->cells()) {
    EXPECT_FALSE(cell->panel.is(panel_type::kRock) && cell->isFilled());
  }
}

TEST_F(LevelInterface, TheHeroineCanDroopAndTheBearBeCalmed) {
  open(7, "moves 9\ngoals g:90");
  gum().ac->AnimationStateMachine(GirlAnimaitonState::Fail);
  game->step(2);
  EXPECT_EQ(gum().ac->animator->state(), "lose");
  EXPECT_TRUE(game->hasPlayed("girl_fail"));

  open(7, "moves 9\ngoals g:90\nbear");
  gum().makeBearAnimationAttack();
  // Makes sure the attack has really left the idle state; otherwise the check after calming the
  // bear would pass without proving anything.
  ASSERT_NE(gum().bac->animator->state(), "idle");
  gum().makeBearAnimationIdle();
  EXPECT_EQ(gum().bac->animator->state(), "idle");
}

TEST_F(LevelInterface, ABarOfPauseButtonsSlidesInAndOutAndReleasesTheClock) {
  open(7, "moves 9\ngoals g:90");
  // The wait comes before each showing, so the second pass reopens the bar 0.1 s after it was told
  // to hide, and the third a full second after.
  for (const float away : {0.f, 0.1f, 1.f}) {
    game->wait(away);
    gum().showPausePanel();
    game->wait(1);
    EXPECT_TRUE(game->isVisible("Sound Buttons")) << away;
    gum().hidePausePanel();
  }

  GEAControlr& dialogs = *gum().GEAcontrolr;
  // `hideAllGUI` restores the clock only if a bar is marked as out. The first call therefore
  // leaves time stopped at 0, and the second, with the flag set by hand, returns it to 1 and puts
  // the backdrop away.
  gum().showPausePanel();
  dialogs.hideAllGUI();
  EXPECT_EQ(Time::scale(), 0) << "no bar was out";
  dialogs.m_BottomLeft_IsOn = true;
  dialogs.hideAllGUI();
  EXPECT_EQ(Time::scale(), 1);
  EXPECT_FALSE(dialogs.PanelBG->activeSelf());
}

TEST_F(LevelInterface, TheComboTextAndTheOverlaysCanBeShownOnTheirOwn) {
  open(7, "moves 9\ngoals g:90");
  ComboPopUp& combo = *QVXUtils::gm->comboScript;
  combo.start(combo.displayCombo(4));
  game->wait(1.2f);
  EXPECT_EQ(combo.object().require<Label>().text, "Combo\n4");
  EXPECT_GT(combo.object().localScale.x, 0);
  game->wait(1);
  EXPECT_EQ(combo.object().localScale.x, 0);

  auto& guide = gum().object().require<GuideManager>();
  // The fixture marks every guide as seen, so the guide's backdrop starts inactive and only the
  // call below can bring it up.
  ASSERT_FALSE(guide.obj_bg->isActive());
  guide.ChangeToSelectLayer();
  EXPECT_TRUE(guide.obj_bg->isActive() && guide.obj_topbg->isActive());

  // Makes the panel the sole entry of `whiteBG`, so index 0 shows it. A tap on it then marks the
  // pointer as being over the interface, and hiding it clears that mark by the next frame.
  gum().whiteBG = {gum().PanelBG};
  gum().showWhiteBG(0);
  game->tapAt(game->screenPoint(*gum().PanelBG));
  EXPECT_TRUE(GameData::IsMouseOveEngineUI());
  GameUIManager::hideWhiteBG(*gum().PanelBG);
  game->step();
  EXPECT_FALSE(GameData::IsMouseOveEngineUI());
}

TEST_F(LevelInterface, APraiseGivesWayToTheBannerOfTheMetTargets) {
  open(7, "moves 9\ngoals g:90");
  const auto praise = [] { QVXUtils::gm->animScript->doAnim(animType::COMBOGREAT, 0, 0); };
  // How much of the praise shows.
  const auto shown = [this] {
    // `find` may give null while no praise has been made; a missing or inactive word counts as
    // fully transparent.
    const Object* word = game->find("Great");
    return word != nullptr && word->isActive() ? word->tint.a : 0.f;
  };
  praise();
  game->step(3);
  ASSERT_EQ(shown(), 1);

  gum().showTargetComplete();
  game->step();
  EXPECT_EQ(shown(), 0) << "gone as the banner comes";
  praise();
  // Looks at every frame for a second, because a praise that flashed up briefly under the banner
  // would slip past a single check at the end.
  for (int frame = 0; frame < Time::kFramesPerSecond; ++frame) {
    EXPECT_EQ(shown(), 0) << "while the banner passes, frame " << frame;
    game->step();
  }

  game->wait(3);
  praise();
  game->step(3);
  EXPECT_EQ(shown(), 1) << "once it has passed";
}

TEST_F(LevelInterface, ABeatenBearFallsAndItsTallyShowsBareCounts) {
  // The only move takes exactly the three apples required, so the level is won and the bear falls
  // on that move. Red is slot 3, which is why the tally is compared with `matchCount[3]`.
  open(7, "moves 1\ngoals r:3\nbear");
  matchApples();
  game->waitFor("GameWinPanel/ButtonGroup");
  EXPECT_TRUE(game->hasPlayed("game_bearDead"));
  EXPECT_FALSE(game->isVisible("BearAnimations"));
  EXPECT_EQ(game->text("GameWinPanel/Tally"), std::to_string(QVXUtils::gm->matchCount[3]));
  EXPECT_EQ(store::getInt("BeatDragonTimes"), 1);
}

TEST(ScreenFitting, ObjectsFollowTheScreen) {
  // Declared outside the bench, which fills them in while the `Driver` is being built, so they can
  // be read afterwards.
  Ref<Object> corner;
  Ref<Object> container;
  Ref<Object> background;
  const auto bench = [&](Object& scene) {
    GameData::SaveArea = {{0, 0}, {1080, 2250}};
    scene.addChild("camera").add<Camera>(Layer::World, 1.f);
    corner = scene.addChild("corner");
    auto& anchor = corner->add<AnchorMultiResolution>();
    anchor.anchor = AnchorMultiResolution::ScreenAnchor::TopRight;
    anchor.pixelInsetX = 90;
    container = scene.addChild("container");
    container->add<UIPosition>().ContainerToolkitUI = container;
    background = scene.addChild("background");
    auto& stretch = background->add<CameraAdjust>();
    stretch.IsSetBg = true;
    stretch.BgTrans = background;
  };
  const Driver game({.screenSize = {1080, 2340}, .bench = bench});
  // The inset is taken from the right edge, 1080 - 90 = 990. The height is the full screen's 2340,
  // not the 2250 of `SaveArea`.
  const Vec2 shown = Camera::main()->worldToScreen(corner->position());
  EXPECT_NEAR(shown.x, 990, 0.1);
  EXPECT_NEAR(shown.y, 2340, 0.1);
  EXPECT_FLOAT_EQ(container->localPosition.y, 480);
  EXPECT_FLOAT_EQ(background->localScale.x, 1.3f);
}

}  // namespace
}  // namespace quillby
