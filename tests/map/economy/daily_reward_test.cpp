/*
 * Moves the game's calendar, re-enters the map and checks when the daily reward is offered, what
 * it pays and how its reminder is switched. `isOffered` has to come before `claim`, which needs
 * the panel open.
 */
#include "map/economy/economy_fixture.h"
#include "map/economy/panel_daily_reward.h"
#include "platform/outside/reminders.h"

namespace quillby {
namespace {

/// Comes to the map as from the start menu, `away` seconds later.
bool isOffered(Driver& game, std::int64_t away) {
  game.moveCalendar(away);
  // Set before the map loads, so that the arrival counts as one from the start menu.
  GameData::rewardPanel = true;
  scenes::load("map");
  game.step(3);
  return game.isVisible("PanelDailyReward");
}

Purse claim(Driver& game) {
  const Purse before = Purse::saved();
  game.tap("PanelDailyReward/claim");
  // Asks for the reward a second time; a double payment would show in the returned gain.
  the<PanelDailyReward>().Reward();
  game.tap("PanelDailyReward/close");
  return before.gain();
}

TEST(DailyReward, PaysEachDayOnceThroughAWeekThatSpansTheNewYear) {
  constexpr std::int64_t kDecember28 = 1861617600;  // Noon, in the leap year 2028.
  const std::vector<Purse> week{{.coins = 500}, {.shuffle = 1}, {.cell = 1},     {.area = 1},
                                {.row = 1},     {.column = 1},  {.coins = 2500}, {.coins = 500}};
  Driver game(onTheMap());
  // Starts a day early because the first `isOffered` moves the clock on by a day. The fifth claim
  // then falls on January 1, and the eighth pays the first day's 500 again.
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

TEST(DailyReward, TheGapSinceTheLastClaimKeepsOrRestartsTheStreak) {
  struct Case {
    std::int64_t days;  // From the day of the second claim.
    bool offered;
    Purse pays;  // On the entry, or on the first day after the last claim's date.
  };
  const Purse third{.cell = 1};
  const Purse first{.coins = 500};
  // After claims on two successive days, a gap of one day pays the third reward and a gap of two
  // starts over. A gap of 366 days can land on the next day of the year, so the year has to count
  // as well.
  for (const Case& c : {Case{-1, false, third}, Case{0, false, third}, Case{1, true, third},
                        Case{2, true, first}, Case{366, true, first}}) {
    SCOPED_TRACE(c.days);
    Driver game(onTheMap());
    ASSERT_TRUE(isOffered(game, 0));
    claim(game);
    ASSERT_TRUE(isOffered(game, kDay));
    claim(game);

    EXPECT_EQ(isOffered(game, c.days * kDay), c.offered);
    EXPECT_EQ(GameData::isPanelOpen, c.offered);
    EXPECT_EQ(Records::get().reward.days, c.pays == first ? 0 : 2);
    if (!c.offered) {
      // With the clock set back a day nothing is offered, nor on returning to the day of the last
      // claim; the streak goes on the day after.
      if (c.days < 0) {
        EXPECT_FALSE(isOffered(game, -c.days * kDay)) << "on the day of the last claim";
      }
      ASSERT_TRUE(isOffered(game, kDay)) << "on the day after it";
    }
    EXPECT_EQ(game.isVisible("days/1/Sprite"), c.pays == third);
    EXPECT_EQ(claim(game), c.pays);
  }
}

TEST(DailyReward, TheBoxBeginsTickedAndSwitchesTheReminder) {
  Driver game({.scene = "LoadScene"});
  game.step();
  ASSERT_TRUE(isOffered(game, 0));
  EXPECT_EQ(the<PanelDailyReward>().checkBox->name(), "checkbox_on");
  EXPECT_EQ(reminders::pending().size(), 1U);
  game.tap("reminder");
  // The choice has to survive a restart, so no reminder is pending until the box is ticked again.
  game.restart();
  game.step();
  EXPECT_EQ(reminders::pending().size(), 0U);
  ASSERT_TRUE(isOffered(game, 0));
  game.tap("reminder");
  EXPECT_EQ(reminders::pending().size(), 1U);
}

}  // namespace
}  // namespace quillby
