/*
 * Starts the game from a saved heart count and time and checks what the clock, a loss or a paid
 * refill makes of them. The saved times are offsets from the virtual clock's default start, so
 * they are exact to the second while the clock has hardly moved. Results are read both from the
 * saved record and from the labels on screen.
 */
#include "map/economy/economy_fixture.h"
#include "map/economy/heart_ui_manager.h"

namespace quillby {
namespace {

constexpr std::int64_t kNow = VirtualClock::kDefaultStart;

std::string ago(std::int64_t seconds) {
  return std::to_string(kNow - seconds);
}

DriverOptions withHearts(int hearts, const std::string& time) {
  return {.scene = "LoadScene",
          .stored = {{"global_item_heart_num", hearts}, {"global_item_heart_time", time}}};
}

TEST(Hearts, ComeBackByTheClockWhateverTimeWasSaved) {
  struct Case {
    int hearts;
    std::string time;
    int heartsAfter;
    std::string timeAfter;
    const char* countdown;
  };
  // The countdown runs until five hearts are full, at 600 seconds a heart. From 3 hearts and 650
  // seconds, one has returned with 50 seconds over, which leaves 600 - 50 = 550 seconds, shown as
  // 09:10. At exactly 600 seconds no heart is added yet, though with 4 hearts the label already
  // reads MAX.
  const std::vector<Case> cases{
      {3, ago(650), 4, ago(50), "09:10"},    {3, ago(600), 3, ago(600), "10:00"},
      {3, ago(601), 4, ago(1), "09:59"},     {4, ago(599), 4, ago(599), "00:01"},
      {4, ago(600), 4, ago(600), "MAX"},     {2, "1", 5, "0", "MAX"},
      {5, ago(100), 5, "0", "MAX"},          {2, "0", 2, ago(0), "30:00"},
      {2, "12 o'clock", 2, ago(0), "30:00"}, {2, ago(-kDay), 2, ago(0), "30:00"},
      {-3, "0", 0, ago(0), "50:00"}};
  for (const Case& each : cases) {
    SCOPED_TRACE(fmt::format("{} hearts at {}", each.hearts, each.time));
    Driver game(withHearts(each.hearts, each.time));
    game.step(25);
    EXPECT_EQ(Records::get().global.heart_num, each.heartsAfter);
    EXPECT_EQ(GameDataManager::Instance->getHeartTime(), each.timeAfter);
    EXPECT_EQ(game.text("hearts/label"), each.countdown);
    EXPECT_EQ(game.text("hearts/icon/count"), std::to_string(each.heartsAfter));
  }
}

TEST(Hearts, LosingOneStartsTheCountdownAndNeverGoesBelowNone) {
  Driver game(withHearts(5, "0"));
  for (int lost = 0; lost < 6; ++lost) {
    the<HeartUIManager>().subtractHeart();
  }
  EXPECT_EQ(Commondata::HeartNumber, 0);
  EXPECT_EQ(GameDataManager::Instance->getHeartTime(), ago(0));
  EXPECT_EQ(Commondata::coin_count, Purse::saved().coins);
}

TEST(Hearts, ARefillChargesOnlyWhenItCanBePaidAndIsNeeded) {
  Driver game(withHearts(0, "0"));
  game.tap("top/hearts");
  setCoins(2999);
  game.tap("refill");
  game.tap("coinOffer/ok");
  game.tap("PanelShop/close");
  EXPECT_EQ(Purse::saved().coins, 2999);

  setCoins(3000);
  game.tap("refill");
  EXPECT_EQ(Purse::saved().coins, 0);
  EXPECT_EQ(Commondata::HeartNumber, 5);
  game.tap("top/hearts");
  EXPECT_FALSE(game.isVisible("PanelHeart"));

  // The hour brings the lost heart back while the panel is open, so the refill has nothing to
  // sell.
  setCoins(3000);
  the<HeartUIManager>().subtractHeart();
  game.tap("top/hearts");
  game.moveCalendar(kHour);
  game.wait(1);
  game.tap("refill");
  EXPECT_EQ(Purse::saved().coins, 3000);
}

}  // namespace
}  // namespace quillby
