/*
 * Checks how objects of the level scene respond to a resized window, the pause pages and a chosen
 * pet, with one test of the start menu at the end. The fixture adds a plain level and a height
 * lookup to `LevelInterface`. Stored values, settings and screen size have to be put in `options`
 * before the level is opened, because opening builds the game from them.
 */
#include <gtest/gtest.h>

#include "level_fixture.h"

namespace quillby {
namespace {

class SceneBehaviours : public LevelInterface {
 protected:
  void openPlainLevel() { open(7, "moves 9\ngoals g:99"); }
  // In screen pixels from the bottom edge, so an object near the top is compared with the window's
  // height less a margin.
  float heightOf(std::string_view path) { return game->screenPoint(game->require(path)).y; }
};

TEST_F(SceneBehaviours, TheHudAndTheShelfFollowAResizedWindow) {
  openPlainLevel();
  for (const Vec2& window : {Vec2(480, 1100), Vec2(2400, 1600), Vec2(480, 800)}) {
    game->engine().screenSize = window;
    game->step();
    EXPECT_NEAR(heightOf("Hud/Score"), window.y - 52 * screen::density(), 0.1);
    EXPECT_NEAR(heightOf("plank"), 28 * screen::density(), 0.1);
    // The windows are narrower than, wider than and equal to a ratio of 0.6 (480 / 800), yet the
    // interface camera must show 0.6 in each.
    const Vec2 seen = Camera::of(Layer::Interface)->visibleHalfSize();
    EXPECT_FLOAT_EQ(seen.x / seen.y, 0.6f);
  }
  EXPECT_LT(game->require("plank").sortingOrder, 0) << "boosters pass in front of the shelf";
}

TEST_F(SceneBehaviours, ThePauseShowsTheSavedSwitchesAndOnePageAtATime) {
  options.stored["global_item_isMusicOn"] = 0;
  options.stored["global_item_isSoundOn"] = 0;
  openPlainLevel();
  game->tap("Pause");
  game->tap("Music Button off");
  game->tap("FX Button off");
  EXPECT_TRUE(saved().isMusicOn && saved().isSoundOn);
  EXPECT_TRUE(game->isVisible("Music Button on") && game->isVisible("FX Button on"));
  game->tap("Quit");
  EXPECT_FALSE(game->isVisible("PauseMenu"));
}

// `within` gives the part of one rectangle that lies inside the other, so an empty result means
// they don't overlap.
bool meet(const Rect& a, const Rect& b) {
  return !a.within(b).empty();
}

TEST_F(SceneBehaviours, ThePausesBannerLiesInItsPanelClearOfItsButtonsAndOfTheShelf) {
  // Nine rows leave the shelf no room to rise over the banner at the bottom edge.
  constexpr const char* kTallGrid = R"(
      r r b r y r r b r
      g y g y b g y g y
      y b y b g y b y b
      b g b g y b g b g
      r r b r y r r b r
      g y g y b g y g y
      y b y b g y b y b
      b g b g y b g b g
      g y g y b g y g y)";
  // Replaces the fixture's settings, which also turn the ad network off, because this test needs a
  // banner to measure.
  options.settings = R"({"videoAdsEnabled": false})";
  for (const Vec2& window : {Vec2(360, 800), Vec2(480, 800), Vec2(800, 800), Vec2(1080, 1920)}) {
    options.screenSize = window;
    open(7, "moves 9\ngoals g:99", kTallGrid);
    game->tap("Pause");
    game->wait(1);
    // The card may come up over the pause, and is closed first so that the pages below can be
    // tapped and measured.
    if (game->isVisible("HouseCard")) {
      game->tap("HouseCard/page/close");
      game->wait(1);
    }
    // The order matters: the second page is reached by tapping Quit on the first.
    const struct {
      const char* page;
      std::vector<const char*> contents;
    } pages[] = {{"PauseMenu", {"Sound Buttons", "Resume", "Quit"}},
                 {"ExitGamePanel", {"heart", "text", "Leave", "Stay"}}};
    for (const auto& [page, contents] : pages) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", page, window.x, window.y));
      if (!game->isVisible(page)) {
        game->tap("Quit");
        game->wait(1);
      }
      const Rect strip = Driver::drawnArea(game->require("HouseBanner/edge/strip"));
      const Rect frame = Driver::drawnArea(game->require(fmt::format("{}/frame", page)));
      // An empty strip overlaps nothing and would pass every check below.
      ASSERT_FALSE(strip.empty());
      EXPECT_TRUE(strip.within(frame) == strip) << "the banner runs out of its panel";
      for (const char* each : contents) {
        const Object& part = game->require(fmt::format("{}/{}", page, each));
        EXPECT_FALSE(meet(strip, Driver::drawnArea(part))) << each;
      }
      for (const char* shelf : {"Shelf/Boosters", "PauseCorner"}) {
        const Rect below = Driver::drawnArea(game->require(shelf));
        EXPECT_FALSE(meet(strip, below) || meet(frame, below)) << shelf;
      }
    }
  }
}

TEST_F(SceneBehaviours, TheHaloOfAPetsGiftTurnsClockwise) {
  openPlainLevel();
  game->require("TuoWeiEffect").show();
  game->wait(0.5f);
  // Clockwise is negative: -150 degrees after half a second is 300 degrees a second, and the
  // tolerance of 11 allows for under 0.04 s of drift.
  EXPECT_NEAR(game->require("TuoWeiEffect/orb").rotation, -150, 11);
}

TEST_F(SceneBehaviours, APetPutsItsGreetingAwayAndSharesTheClearing) {
  // Zero is the id of a real pet, not a sign that none was chosen.
  options.stored["PetsDatas_currentPetId"] = 0;
  openPlainLevel();
  game->wait(2);
  EXPECT_FALSE(game->require("entrance/greeting").activeSelf());
  EXPECT_TRUE(game->isVisible("ChildAndPets"));
  EXPECT_FALSE(game->isVisible("Child"));
}

TEST(MenuButtons, AClickPlaysTheButtonsAnimation) {
  Driver game({.scene = "LoadScene"});
  game.tap("buttons/music");
  EXPECT_EQ(game.require("buttons/music").require<Animator>().state(), "ButtonAnimation");
}

}  // namespace
}  // namespace quillby
