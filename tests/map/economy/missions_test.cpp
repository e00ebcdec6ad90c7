/*
 * Follows the seven mission cards from locked to paid, through the daily free unlock, expiry,
 * purchase and reward. The tests show the panel with open, and the string from cards gives the
 * state of the whole row at once: st----- is one mission for sale, one running and five not yet
 * open. Time passes either by a restart at a later hour or by moving the calendar while the game
 * runs.
 */
#include "map/economy/economy_fixture.h"
#include "map/economy/mission_get.h"
#include "map/economy/panel_cookie.h"

namespace quillby {
namespace {

void open(Driver& game) {
  game.step();
  the<PanelCookie>().CookiePanelShow();
  game.wait(0.5f);
}

/// A letter for each card: timer, reward, done, for sale, or not yet.
std::string cards(Driver& game) {
  std::string states;
  for (int mission = 0; mission < GameData::kMissionCount; ++mission) {
    for (const auto& [part, letter] : {std::pair("time", 't'),
                                       {"ButtonReward", 'r'},
                                       {"check", 'd'},
                                       {"cover/daoju 1", 's'},
                                       {"cover/daoju 2", '-'}}) {
      // A letter is added for each visible part, so a card that shows two states or none makes the
      // string longer or shorter than seven and the comparison fails.
      if (game.isVisible(fmt::format("mission{}/{}", mission, part))) {
        states += letter;
      }
    }
  }
  return states;
}

void tapOnCard(Driver& game, int mission, const char* part) {
  // The later cards lie further down the list and must be scrolled into view before a tap can
  // reach them.
  the<PanelCookie>().scrollView->scrollTo(mission < 4 ? 0 : 1000);
  game.tap(fmt::format("mission{}/{}", mission, part));
}

TEST(Missions, OneOpensFreeEachDayAndLocksAgainADayLater) {
  Driver game(onTheMap());
  for (const char* expected :
       {"t------", "st-----", "sst----", "ssst---", "sssst--", "ssssst-", "sssssst", "sssssss"}) {
    open(game);
    EXPECT_EQ(cards(game), expected);
    game.restart(kDay + 1);
  }
}

TEST(Missions, AFreeUnlockKeepsItsWholeDayAcrossARestart) {
  Driver game(onTheMap());
  open(game);
  game.restart(47 * kHour);
  open(game);
  // At 49 hours the second mission has run for two hours and keeps its timer, while the first has
  // expired and the third has opened.
  game.restart(2 * kHour);
  open(game);
  EXPECT_EQ(cards(game), "stt----");
}

TEST(Missions, OneThatRanOutCanBeBoughtBackForANewDay) {
  Driver game(onTheMap());
  open(game);
  game.moveCalendar(kDay);
  game.wait(2);
  setCoins(999);
  tapOnCard(game, 0, "cover/daoju 1");
  EXPECT_FALSE(game.isVisible("PanelCookie"));
  game.tap("PanelShop/close");

  setCoins(1000);
  open(game);
  tapOnCard(game, 0, "cover/daoju 1");
  game.wait(2);
  EXPECT_EQ(Purse::saved().coins, 0);
  // The second card runs as well, because the day that passed opened it for free.
  EXPECT_EQ(cards(game), "tt-----");
  EXPECT_THAT(game.text("mission0/time"), testing::StartsWith("23:59:5"));
}

TEST(Missions, EachPaysOnceWhenItIsUnlockedAndItsLevelIsPassed) {
  struct Mission {
    int level;
    int price;
    Purse reward;
  };
  const std::vector<Mission> missions{
      {10, 1000, {.coins = 1000, .cell = 1}},  {20, 1000, {.coins = 1000, .shuffle = 1}},
      {30, 1000, {.coins = 1500, .area = 1}},  {39, 1200, {.coins = 2000, .row = 1}},
      {47, 1400, {.coins = 1500, .area = 1}},  {54, 1400, {.coins = 2000, .shuffle = 2}},
      {59, 2000, {.coins = 2500, .column = 1}}};
  Driver game(onTheMap({{"MissionData", "1"}}));
  for (int index = 0; index < std::ssize(missions); ++index) {
    SCOPED_TRACE(index);
    const Mission& mission = missions[index];
    auto& reward = game.require(fmt::format("mission{}/ButtonReward", index)).require<MissionGet>();
    GameDataManager::Instance->setLevelNum(mission.level - 1);
    setCoins(mission.price);
    open(game);
    tapOnCard(game, index, "cover/daoju 1");
    // Noted after the purchase, so the gain holds the reward alone. One level short, the reward
    // must stay unpaid; later the tap pays it, and the call that follows must not pay again.
    const Purse before = Purse::saved();
    reward.GetReward();
    EXPECT_EQ(Purse::saved().coins, 0);
    game.back();

    GameDataManager::Instance->setLevelNum(mission.level);
    open(game);
    tapOnCard(game, index, "ButtonReward");
    reward.GetReward();
    EXPECT_EQ(before.gain(), mission.reward);
    game.tap("PanelCookie/close");
    game.wait(0.3f);
    EXPECT_FALSE(GameData::isPanelOpen);
  }
  game.restart(9 * kDay);
  open(game);
  EXPECT_EQ(cards(game), "ddddddd");
}

}  // namespace
}  // namespace quillby
