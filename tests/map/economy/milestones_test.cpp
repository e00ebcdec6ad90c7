/*
 * Claims the star milestones and walks the page that lists levels worth replaying. The milestone
 * tests set the star total directly in the store, while the replay tests build saved level results
 * through withStars. The claim is tapped, but rewardBtnClick is also called directly, which
 * reaches the handler even when its button is hidden. openReplayPage goes from the milestones
 * panel to the list and returns the names of its buttons, which are level numbers.
 */
#include "map/economy/economy_fixture.h"
#include "map/economy/panel_snow.h"
#include "map/economy/panel_snow_mission.h"
#include "map/panels/panel_play.h"

namespace quillby {
namespace {

TEST(Milestones, NothingIsPaidBeforeTheStarsAreThere) {
  Driver game(onTheMap({{"SnowTotalNumber", 20}}));
  const Purse before = Purse::saved();
  the<PanelSnowMission>().SnowPanelShow();
  EXPECT_EQ(game.text("next/need"), "21");
  EXPECT_EQ(game.text("PanelSnowMission/text"), PanelSnowMission::collectStr);
  EXPECT_FALSE(game.isVisible("PanelSnowMission/claim"));
  the<PanelSnowMission>().rewardBtnClick();
  EXPECT_EQ(before.gain(), Purse{});
}

TEST(Milestones, AllSixteenPayOnceEachAndThenThePanelSaysSo) {
  Driver game(onTheMap({{"SnowTotalNumber", 705}}));
  const Purse before = Purse::saved();
  auto& panel = the<PanelSnowMission>();
  panel.SnowPanelShow();
  for (int claimed = 1; claimed <= 16; ++claimed) {
    game.tap("PanelSnowMission/claim");
    // The second call comes straight after the claim and must not take the next milestone with it.
    panel.rewardBtnClick();
    ASSERT_EQ(store::getInt("SnowRewardNomber"), claimed);
    // Even claims wait for the reward to finish by itself; odd ones end it with the back key.
    if (claimed % 2 == 0) {
      game.wait(4.1f);
    } else {
      game.back();
      panel.SnowPanelShow();
    }
  }
  panel.rewardBtnClick();
  EXPECT_EQ(before.gain(), (Purse{8300, 8, 8, 4, 4, 8}));
  EXPECT_EQ(game.text("PanelSnowMission/text"), PanelSnowMission::allDoneStr);
  EXPECT_FALSE(game.isVisible("PanelSnowMission/claim"));
}

DriverOptions withStars(const std::vector<int>& stars) {
  std::vector<std::vector<int>> results;
  results.reserve(stars.size());
  for (const int won : stars) {
    results.push_back({won, 1000, 1});
  }
  return onTheMap({{"global_item_level_infos", list_codec::encode(results)},
                   {"global_item_level_num", static_cast<int>(stars.size())}});
}

std::vector<std::string> openReplayPage(Driver& game) {
  the<PanelSnowMission>().SnowPanelShow();
  game.tap("PanelSnowMission/collect");
  game.wait(0.5f);
  std::vector<std::string> levels;
  for (const Object* button : the<PanelSnow>().btnPanel->children()) {
    levels.push_back(button->name);
  }
  return levels;
}

TEST(ReplayPage, ListsTheLevelsThatLackStarsAndOffersToStartThem) {
  Driver game(withStars({3, 3, 2, 3, 1, 3, 3, 3, 2, 3, 3, 3, 3, 3}));
  // Levels 3, 5 and 9 lack stars, and 15 is the next one to play. The open stars add up to 1 + 2 +
  // 1 + 3 = 7.
  EXPECT_THAT(openReplayPage(game), testing::ElementsAre("3", "5", "9", "15"));
  EXPECT_EQ(game.text("PanelSnow/open"), "7");
  game.tap("centred/levels/5");
  game.wait(1);
  EXPECT_EQ(the<PanelPlay>().LevelNumber->text, "5");
  // Picking at the middle of the play button must hit the button itself, so nothing covers it.
  EXPECT_EQ(pick(game.screenPoint(game.require("play"))), game.find("play"));
}

TEST(ReplayPage, OffersNoLevelAfterTheLast) {
  Driver game(withStars(std::vector(270, 3)));
  EXPECT_THAT(openReplayPage(game), testing::IsEmpty());
  EXPECT_TRUE(game.isVisible("well/allDone"));
}

TEST(ReplayPage, CanBeFilledWithSamplesAndStartTheLevelThatItIsNamedAfter) {
  Driver game(withStars({1, 1, 1}));
  openReplayPage(game);
  auto& page = the<PanelSnow>();
  page.TestAddLevelSprite();
  game.step();
  EXPECT_EQ(page.btnPanel->children().size(), 31U);
  EXPECT_EQ(page.pages, 2);
  EXPECT_EQ(game.text("PanelSnow/open"), "33");

  // The level is taken from the name of the page's object, not from a button.
  page.object().name = "2";
  page.buttonClicked();
  EXPECT_TRUE(game.isVisible("PanelPlay"));
  EXPECT_EQ(GameDataManager::Instance->getLevelNumber(), 2);
}

TEST(ReplayPage, ALongSwipeTurnsOnePageAndPicksNoLevel) {
  Driver game(withStars(std::vector(12, 1)));
  openReplayPage(game);
  // Thirteen buttons fill two pages. A swipe of 200 is too short to turn a page, 300 turns one,
  // and a swipe past either end stays put.
  const std::vector<std::pair<float, int>> swipes{
      {300, 0}, {-200, 0}, {-300, 1}, {-300, 1}, {300, 0}};
  for (const auto& [length, page] : swipes) {
    const Vec2 from{length > 0 ? 82 : 397, 490};
    game.drag(from, from + Vec2(length, 0));
    game.wait(0.5f);
    EXPECT_FLOAT_EQ(the<PanelSnow>().btnPanel->localPosition.x, -480.f * page);
    EXPECT_FALSE(game.isVisible("PanelPlay"));
  }
}

}  // namespace
}  // namespace quillby
