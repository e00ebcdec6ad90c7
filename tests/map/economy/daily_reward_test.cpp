#include "map/economy/economy_fixture.h"
#include "map/economy/panel_daily_reward.h"
#include "platform/outside/reminders.h"

namespace quillby {
namespace {

/// Comes to the map as from the start menu, `away` seconds later.
bool isOffered(Driver& game, std::int64_t away) {
  game.moveCalendar(away);
  GameData::rewardPanel = true;
  scenes::load("map");
  game.step(3);
  return game.isVisible("PanelDailyReward");
}

Purse claim(Driver& game) {
  const Purse before = Purse::saved();
  game.tap("PanelDailyReward/claim");
  the<PanelDailyReward>().Reward();
  game.tap("PanelDailyReward/close");
  return before.gain();
}

TEST(DailyReward, PaysEachDayOnceThroughAWeekThatSpansTheNewYear) {
  constexpr std::int64_t kDecember28 = 1861617600;  // Noon, in the leap year 2028.
  const std::vector<Purse> week{{.coins = 500}, {.shuffle = 1}, {.cell = 1},     {.area = 1},
                                {.row = 1},     {.column = 1},  {.coins = 2500}, {.coins = 500}};
  Driver game(onTheMap());
  game.clock().set(kDecember28 - kDay);
  for (int day = 0; day < std::ssize(week); ++day) {
    SCOPED_TRACE(day);
    ASSERT_TRUE(isOffered(game, kDay));
    EXPECT_EQ(claim(game), week[day]);
    EXPECT_FALSE(GameData::isPanelOpen);
    if (day != 6) {
      EXPECT_FALSE(isOffered(game, 0));
    }
  }
}

TEST(DailyReward, AMissedDayOrAClockSetBackRestartsTheStreak) {
  for (const std::int64_t away : {2 * kDay, -kDay, 366 * kDay}) {
    Driver game(onTheMap());
    ASSERT_TRUE(isOffered(game, 0));
    claim(game);
    ASSERT_TRUE(isOffered(game, away));
    EXPECT_FALSE(game.isVisible("days/1/Sprite"));
    EXPECT_EQ(claim(game), Purse{.coins = 500});
  }
}

TEST(DailyReward, TheBoxBeginsTickedAndSwitchesTheReminder) {
  Driver game({.scene = "LoadScene"});
  game.step();
  ASSERT_TRUE(isOffered(game, 0));
  EXPECT_EQ(the<PanelDailyReward>().checkBox->name(), "checkbox_on");
  EXPECT_EQ(reminders::pending().size(), 1U);
  game.tap("reminder");
  game.restart();
  game.step();
  EXPECT_EQ(reminders::pending().size(), 0U);
  ASSERT_TRUE(isOffered(game, 0));
  game.tap("reminder");
  EXPECT_EQ(reminders::pending().size(), 1U);
}

}  // namespace
}  // namespace quillby
