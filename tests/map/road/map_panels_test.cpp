/*
 * Opens the panels of the road map and the flat map and checks what they show, what they store and
 * that the map can be used again afterwards. A game usually starts from mapAfter, which sets how
 * many levels are won; the tests then change shared state in GameData, Commondata or the store,
 * and reload or tap. The goal tests read compact entry strings as well as the slots drawn from
 * them. Others measure positions on screen, to keep the board within its limits and the bottom bar
 * clear of the banner.
 */
#include <set>

#include "data/level/level_goals.h"
#include "map/flat/map_move_event.h"
#include "map/panels/panel_gift.h"
#include "map/panels/panel_manager.h"
#include "map/panels/star_widgets.h"
#include "map/panels/target_manager.h"
#include "map/panels/time_dao_ji_shi.h"
#include "map_fixture.h"
#include "platform/outside/desktop.h"
#include "scenes/kit/stage.h"

namespace quillby {
namespace {

using Kind = InputEvent::Kind;
using widgets::kBannerHeight;
using widgets::kBannerMargin;

std::string sketchWith(std::string_view lines) {
  return fmt::format("moves 20\ncolours b y g r\n{}\n. . . .\n. . . .\n. . . .\n. . . .\n", lines);
}

TEST(StartPanel, EntriesListEveryKindOfGoalInTheOrderOfTheirPictures) {
  // An entry is 2 with a bear to fight or else 1, then the number of goals, then a picture and a
  // count for each goal. Here numToGet holds 20 at index 1 and 15 at index 3, which become 2-20
  // and 4-15; the zeros are left out.
  EXPECT_EQ(TargetManager::entryOf(
                {.isGetTypesGame = true, .numToGet = {0, 20, 0, 15}, .isAttackBearGame = true}),
            "2,2,2-20,4-15");
  // No entry 1-5 appears for the 5 in numToGet, as isGetTypesGame is off; the 5 in the result is
  // the number of goals. The monsters at index 5 become picture 20.
  EXPECT_EQ(TargetManager::entryOf({.isClearShadedGame = true,
                                    .numToGet = {5},
                                    .isTreasureGame = true,
                                    .spawnTreasuerType = {0, 0, 28},
                                    .isUpMonsterGame = true,
                                    .upMonsterCollected = {0, 0, 0, 0, 0, 2},
                                    .isBossGame = true,
                                    .isCollectChocolate = true,
                                    .chocolateNeed = 9}),
            "1,5,12-28,13-4,14-1,20-2,28-9");
}

TEST(StartPanel, TheShippedLevelsKeepTheirLandmarkEntriesAndTheirBears) {
  const std::map<int, std::string> landmarks{{1, "1,1,1-15"},
                                             {4, "1,2,4-20,2-20"},
                                             {8, "2,2,6-0,5-0"},
                                             {11, "1,3,1-21,3-21,4-21"},
                                             {33, "1,4,2-40,3-40,12-28,7-6"},
                                             {108, "1,2,3-0,5-0"},
                                             {227, "1,2,1-99,21-18"},
                                             {236, "2,2,1-55,6-55"},
                                             {270, "1,1,12-21"}};
  for (const auto& [level, entry] : landmarks) {
    EXPECT_EQ(TargetManager::levelTarget(level), entry) << level;
  }
  std::vector<int> bears;
  for (int level = 1; level <= Commondata::GameTotalLevelNumber; ++level) {
    const std::string entry = TargetManager::levelTarget(level);
    // One to four goals, each with a count of at most two digits; a longer entry or another
    // leading number fails.
    EXPECT_THAT(entry, testing::MatchesRegex("[12],[1-4](,[0-9]+-[0-9]{1,2}){1,4}")) << level;
    if (entry.starts_with('2')) {
      bears.push_back(level);
    }
  }
  EXPECT_THAT(bears, testing::ElementsAre(8, 14, 35, 117, 122, 126, 132, 136, 141, 146, 236));

  Driver game(mapAfter(7));
  game.tap("Map1(Clone)/8");
  // Level 8 reads 2,2,6-0,5-0. Sprite names run one behind the pictures, so picture 6 is goal_5,
  // and a count of 0 leaves the label empty.
  EXPECT_EQ(game.require("goals/slot0/bg").require<Sprite>().name(), "goal_5");
  EXPECT_EQ(game.require("goals/slot0/count").require<Label>().text, "");
}

TEST(StartPanel, ShowsTheGoalsAndStarsOfEachLevelFromItsFirstFrame) {
  DriverOptions options = mapAfter(2);
  options.sketches = {{1, sketchWith("goals b:15")},
                      {2, sketchWith("goals b:1 y:2 g:3 r:4\nbear 5")}};
  Driver game(options);
  // The first number is the stars won, so level 2 shows two of three and level 1 none.
  GameData::level_infos = {{0, 0, 1}, {2, 0, 1}};

  game.tap("Map1(Clone)/2");
  EXPECT_EQ(game.text("goals/heading"), "Weapon");
  EXPECT_EQ(game.text("slot3"), "x 4");
  EXPECT_EQ(game.require("bg 3").require<Sprite>().name(), "goal_3");
  // Four slots spread out from the centre, starting at -120, while the single goal of level 1 sits
  // at 0.
  EXPECT_FLOAT_EQ(game.require("goals/slot0").localPosition.x, -120);
  EXPECT_TRUE(game.isVisible("star2/won"));
  EXPECT_FALSE(game.isVisible("star3/won"));
  EXPECT_EQ(game.require("2/open").require<Sprite>().name(), "node_boss_passed");
  game.tap("PanelPlay/bar/share");
  EXPECT_THAT(Desktop::current().clipboard, testing::HasSubstr("Match Game, I was on 2 Stage."));
  game.back();
  game.wait(1);
  game.tap("PanelPlay/body/close");
  game.wait(0.5f);
  EXPECT_FALSE(GameData::isPanelOpen);

  game.tap("Map1(Clone)/1");
  EXPECT_EQ(game.text("goals/heading"), "Target");
  EXPECT_EQ(game.text("goals/slot0"), "x 15");
  EXPECT_FLOAT_EQ(game.require("goals/slot0").localPosition.x, 0);
  EXPECT_FALSE(game.isVisible("goals/slot1"));
  EXPECT_FALSE(game.isVisible("star1/won"));
  game.back();

  game.tap("Map1(Clone)/3");
  EXPECT_FALSE(game.isVisible("goals/slot0")) << "this level has no file";
}

TEST(MapGreeting, AReturnFromALevelReopensTheStartPanelOrAsksForHearts) {
  struct Case {
    int level;
    int hearts;
    bool startPanel;
    bool heartPanel;
  };
  // With two levels won, level 3 can be started, and it needs a heart. 271 lies past the last
  // level and 0 names none, so neither opens anything.
  for (const Case& each : {Case{3, 2, true, false},
                           {3, 0, false, true},
                           {271, 2, false, false},
                           {0, 2, false, false}}) {
    SCOPED_TRACE(each.level);
    Driver game(mapAfter(2));
    GameDataManager::Instance->setLevelNumber(each.level);
    GameDataManager::Instance->setHeartNum(each.hearts);
    Commondata::isGotoPlayPanel = true;
    reloadMap(game);
    // The hearts panel is there after the reload's two frames, but the start panel comes only
    // within the next second or so, so both moments are checked.
    EXPECT_FALSE(game.isVisible("PanelPlay"));
    EXPECT_EQ(game.isVisible("PanelHeart"), each.heartPanel);
    game.wait(1.1f);
    EXPECT_EQ(game.isVisible("PanelPlay"), each.startPanel);
  }
}

TEST(MapPanels, AChestOffersAVideoThatPaysAndTheControllerClosesWhatItOpened) {
  Driver game(mapAfter(0));
  auto& panels = *scenes::findComponent<PanelManager>();
  game.waitFor("Chests");
  game.tap("Chests/chest");
  EXPECT_TRUE(game.isVisible("PanelAds"));
  panels.ClosePanelAds();
  EXPECT_FALSE(panels.isAnyPanelShown());

  const int coins = Commondata::coin_count;
  panels.ShowRewardedAd();
  game.waitFor("PanelAdsReward");
  EXPECT_EQ(Commondata::coin_count, coins + 200);
  game.wait(3);

  panels.OpenHeartPanel();
  EXPECT_FALSE(panels.isAnyPanelShown()) << "the hearts are full";
  GameDataManager::Instance->setHeartNum(4);
  panels.OpenHeartPanel();
  EXPECT_TRUE(game.isVisible("ShieldLayer"));
  panels.CloseHeartPanel();
  EXPECT_FALSE(panels.isAnyPanelShown() || GameData::isPanelOpen);
}

TEST(MapPanels, TheGiftOfferShowsEachPackInTimeAndLeadsToTheShop) {
  Driver game(mapAfter(2));
  std::set<int> packs;
  // Twelve visits are enough for all three packs to turn up; the set drops repeats and sorts them
  // for the comparison.
  for (int visit = 0; visit < 12; ++visit) {
    game.tap("TopBar/gift");
    const int pack = game.require("PanelGift").require<PanelGift>().num;
    packs.insert(pack);
    game.wait(0.6f);
    game.tap(fmt::format("pack{}/shop", pack));
    EXPECT_FALSE(game.isVisible("PanelGift"));
    game.tap("PanelShop/close");
  }
  EXPECT_THAT(packs, testing::ElementsAre(0, 1, 2));
}

TEST(MapBadges, CountWhatIsWaiting) {
  struct Case {
    int stars;
    int claimed;
    const char* badge;
  };
  // With two milestones claimed, 65 stars show no badge and 66 show 1, so the third milestone
  // needs 66. With 13 of 16 claimed, 810 stars leave 3 waiting.
  for (const Case& each :
       {Case{41, 2, ""}, {65, 2, ""}, {66, 2, "1"}, {810, 13, "3"}, {810, 16, ""}}) {
    DriverOptions options = mapAfter(30);
    options.stored.insert({{"SnowTotalNumber", each.stars}, {"SnowRewardNomber", each.claimed}});
    Driver game(options);
    game.step();
    EXPECT_EQ(game.isVisible("milestones/badge") ? game.text("milestones/badge") : "", each.badge);
    EXPECT_EQ(game.text("missions/badge"), "3");
  }
}

TEST(MissionCountdown, LocksItsMissionAfterADayAndOnlyOnce) {
  // The saved time is not a number; the unlock below replaces it before the first step.
  Driver game({.stored = {{"time2", "soon"}}, .bench = [](Object& scene) {
                 Object& clock = scene.addChild("clock");
                 clock.add<Label>();
                 clock.add<TimeDaoJiShi>().missionNum = 2;
               }});
  GameDataManager::ensure().UnlockMission(2, 1);
  game.step();
  game.moveCalendar(3600);
  game.wait(1);
  // A day of 86400 seconds less an hour and one second leaves 82799, or 22:59:59.
  EXPECT_EQ(game.text("clock"), "22:59:59");
  game.moveCalendar(23 * 3600);
  game.wait(1);
  EXPECT_EQ(GameData::MissionLockOrNot[2], 0);
  EXPECT_EQ(store::getString("time2"), "0");
  // Unlocked again, the mission must stay open for the next two seconds: the countdown that ran
  // out may not lock it a second time.
  GameDataManager::Instance->UnlockMission(2, 1);
  game.wait(2);
  EXPECT_EQ(GameData::MissionLockOrNot[2], 1);
}

TEST(FlatMap, ShowsResultsOffersTheSecondPetOnceAndLinksToTheWebsite) {
  DriverOptions options = mapAfter(23, "LevelScene");
  options.settings = R"({"websiteUrl": "https://example.org/"})";
  Driver game(options);
  game.tap("TopBar/website");
  EXPECT_THAT(Desktop::current().openedLinks, testing::ElementsAre("https://example.org/"));

  GameData::level_infos.assign(23, {2, 0, 1});
  reloadMap(game);
  const auto& stars = game.require("map/23").require<ScoreStarFromMemory>();
  EXPECT_EQ(stars.stars_2->name(), stars.fullStar);
  EXPECT_EQ(stars.stars_3->name(), stars.emptyStar);

  // The second round taps the same level, and the offer must not return.
  for (const bool first : {true, false}) {
    game.tap("map/24");
    game.waitFor("PanelPlay");
    EXPECT_EQ(game.isVisible("PanelFreePet2"), first);
    game.back();
  }
}

TEST(FlatMap, StartsAtTheNextLevelAndStaysWithinItsBounds) {
  for (const int passed : {0, 130, 270}) {
    Driver game(mapAfter(passed, "LevelScene"));
    game.step();
    const Object& board = game.require("Board");
    // With 270 levels won there is no level 271, so the map starts at the last one instead.
    const Vec2 button =
        game.screenPoint(game.require(fmt::format("map/{}", std::min(passed + 1, 270))));
    EXPECT_NEAR(button.y, 304, 1);

    const float before = board.position().y;
    game.send({Kind::Press, button});
    game.send({Kind::Move, button - Vec2(0, 100)});
    game.send({Kind::Release, button - Vec2(0, 100)});
    EXPECT_NEAR(board.position().y, before - 0.2f, 1e-3f);
    EXPECT_NEAR(board.pose.offset.y, 0, 1e-2f);
    game.wait(1);
    // The press began on a level button, but 100 pixels of movement make it a drag, so letting go
    // starts nothing.
    EXPECT_FALSE(game.isVisible("PanelPlay"));

    game.drag({240, 400}, {240, 40000});
    EXPECT_NEAR(board.position().y, MapMoveEvent::max_y, 1e-3f);
    // Held down, the board can be pulled past its lower limit; letting go puts it back at min_y.
    game.send({Kind::Press, {240, 400}, 0});
    game.send({Kind::Move, {240, -40000}, 0});
    EXPECT_LT(board.position().y, MapMoveEvent::min_y);
    game.send({Kind::Release, {240, -40000}, 0});
    EXPECT_NEAR(board.position().y, MapMoveEvent::min_y, 1e-3f);
  }
}

TEST(MapPanels, TheBottomBarRisesOverABannerAndTheBannerKeepsOffTheEdge) {
  for (const Vec2& window : {Vec2(480, 800), Vec2(360, 800), Vec2(1080, 1920)}) {
    DriverOptions options = mapAfter(2);
    options.screenSize = window;
    Driver game(options);
    const float density = screen::density();
    // Takes the lower edge of each caption, its centre less half the text size, and returns the
    // smallest, since y grows upwards. Sizes are multiplied by the density to turn them into
    // pixels.
    const auto lowestCaption = [&game] {
      float lowest = 1e6f;
      for (const char* button : {"home", "spin", "shop", "milestones", "missions"}) {
        const Object& caption = game.require(fmt::format("BottomBar/{}/caption", button));
        lowest = std::min(lowest, game.screenPoint(caption).y -
                                      caption.require<Label>().style.size / 2 * screen::density());
      }
      return lowest;
    };
    const float atRest = lowestCaption();
    for (const std::vector<const char*>& visit :
         {std::vector{"Map1(Clone)/3", "PanelPlay/body/close"},
          std::vector{"milestones", "PanelSnowMission/close"}}) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", visit.front(), window.x, window.y));
      game.tap(visit.front());
      // As the banner slides in too.
      for (int frame = 0; frame < Time::kFramesPerSecond; ++frame) {
        game.step();
        if (const Object* strip = game.find("HouseBanner/edge/strip")) {
          // The top edge of the banner is its centre plus half its height. It is compared on every
          // frame of a second, so the bar has to rise at least as early as the banner.
          EXPECT_GT(lowestCaption(), game.screenPoint(*strip).y + kBannerHeight / 2 * density)
              << frame;
        }
      }
      const Object& strip = game.require("HouseBanner/edge/strip");
      ASSERT_TRUE(strip.isActive());
      EXPECT_GE(game.screenPoint(strip).y - kBannerHeight / 2 * density,
                kBannerMargin * density - 0.5f);
      game.tap(visit.back());
      game.wait(1);
      EXPECT_FALSE(game.isVisible("HouseBanner"));
      EXPECT_FLOAT_EQ(lowestCaption(), atRest);
    }
  }
}

TEST(MapPanels, EachCloseButtonGivesTheMapBack) {
  const std::vector<const char*> visits[] = {
      {"settings", "PanelSettings/close"},
      {"TopBar/stars", "PanelSnow/close"},
      {"milestones", "PanelSnowMission/close"},
      {"gameCentre", "LoginPanel/close"},
      {"gameCentre", "signIn", "GameCenterPanel/close"},
      {"gameCentre", "GameCenterPanel/friends", "FriendsPanel/close"},
  };
  // One game serves all the visits, so their order matters: signing in on the fifth lets the sixth
  // go from gameCentre straight to the GameCenterPanel.
  Driver game(mapAfter(2));
  for (const auto& taps : visits) {
    SCOPED_TRACE(taps.back());
    for (const char* path : taps) {
      game.tap(path);
      game.wait(1);
    }
    EXPECT_FALSE(GameData::isPanelOpen);
    // A level that can be tapped and opens its panel shows that nothing is left covering the map.
    game.tap("Map1(Clone)/3");
    EXPECT_TRUE(game.isVisible("PanelPlay"));
    game.back();
    game.wait(1);
  }
}

}  // namespace
}  // namespace quillby
