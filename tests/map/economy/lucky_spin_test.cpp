/*
 * Spins the wheel through its panel and checks the prize, the price and the turn of the day. The
 * first spin of a local day is free and the later ones cost 1000 coins more each time, which the
 * stored values LuckyDay and DayIsLucky keep track of. A spin that is interrupted still owes its
 * prize, so several tests compare a Purse noted before the spin with the one saved after it. The
 * day tests first spend the free spin at 23:58 and then turn the day.
 */
#include "map/economy/lucky_spin.h"

#include "map/economy/economy_fixture.h"
#include "map/economy/panel_lucky.h"

namespace quillby {
namespace {

void beginSpin(Driver& game) {
  game.step();
  the<PanelLucky>().luckyPanelShow();
  game.tap("PanelLucky/spin");
}

void finishSpin(Driver& game) {
  game.waitFor("PanelLucky/prize");
  game.wait(3.1f);
}

/// One way for the day to turn while the game is open, from two minutes before a local midnight.
struct DayTurn {
  std::string_view what;
  /// Local seconds since 1970 at that midnight, and the zone, in seconds ahead of UTC.
  std::int64_t midnight;
  int zone;
  /// The zone that the player flies into just after 23:58; otherwise the clock runs on.
  std::optional<int> flownTo;
  std::string_view newDay;
};

/// The first moments of 16 June 2026 and of 1 January 2027.
constexpr std::int64_t kJune16 = 1781568000;
constexpr std::int64_t kNewYear = 1798761600;
const std::vector<DayTurn> kDayTurns{
    {"midnight", kJune16, 0, {}, "Tuesday, June 16, 2026"},
    {"new year, five and a half hours east", kNewYear, 19800, {}, "Friday, January 1, 2027"},
    {"a flight three hours east", kJune16, 0, 3 * kHour, "Tuesday, June 16, 2026"},
};

/// At 23:58, with no coins, from the bottom bar.
void spinFreeBeforeMidnight(Driver& game, const DayTurn& turn) {
  game.clock().offset = turn.zone;
  // The clock counts in UTC, so the zone comes off the local midnight: for the new year that is
  // 1798761600 - 19800 - 120.
  game.clock().set(turn.midnight - turn.zone - 2 * 60);
  game.step();
  game.tap("BottomBar/spin");
  game.tap("PanelLucky/spin");
  finishSpin(game);
}

void turnTheDay(Driver& game, const DayTurn& turn) {
  if (turn.flownTo) {
    // Three hours east turns 23:58 into 02:58 of the next day without the clock jumping; the half
    // second lets the open scene notice.
    game.clock().offset = *turn.flownTo;
    game.wait(0.5f);
  } else {
    game.wait(2 * 60 + 1);
  }
}

TEST(LuckySpin, PaysThePrizeThatIsDrawnUnderTheArrow) {
  // The angles test the edges of eight sectors of 45 degrees: 0 and -1 pay different prizes, and
  // so do 179 and -180.
  const std::vector<std::pair<float, Purse>> sectors{
      {0, {.coins = 500}},    {-1, {.area = 1}},
      {-46, {.coins = 1000}}, {-135, {.cell = 1, .area = 1, .row = 1}},
      {-180, {.row = 1}},     {179, {.column = 1}},
      {90, {.cell = 1}},      {45, {.shuffle = 1}}};
  Driver game(onTheMap());
  the<PanelLucky>().luckyPanelShow();
  int number = 0;
  for (const auto& [angle, prize] : sectors) {
    const Purse before = Purse::saved();
    EXPECT_EQ(the<LuckySpin>().GetRandomArenge(angle), ++number);
    EXPECT_EQ(before.gain(), prize) << angle;
    const Vec2 drawn(game.require(fmt::format("wheel/prize{}", number)).localPosition);
    // The dot product of two unit directions is the cosine of the angle between them, so the prize
    // must be drawn less than 26 degrees from the arrow. Half a sector is 22.5 degrees, which
    // leaves 3.5 to spare.
    EXPECT_GT(glm::dot(glm::normalize(drawn), heading(90 + angle)), std::cos(glm::radians(26.f)));
  }
}

TEST(LuckySpin, TheFirstOfADayIsFreeAndEachFurtherOneCostsMore) {
  Driver game(onTheMap({{"global_item_coin_count", 0}}));
  beginSpin(game);
  // A second tap and the close button, pressed while the wheel turns, must change nothing.
  game.tap("PanelLucky/spin");
  game.tap("PanelLucky/close");
  finishSpin(game);
  EXPECT_EQ(game.text("spin/price/num"), "x1000");
  EXPECT_EQ(game.audio().music, "music_spin");

  // The second spin costs 1000, which leaves 1999, and the third costs 2000, so 1999 is one coin
  // short.
  setCoins(2999);
  game.tap("PanelLucky/spin");
  EXPECT_EQ(game.text("PanelLucky/coins"), "1,999");
  finishSpin(game);
  setCoins(1999);
  game.tap("PanelLucky/spin");
  EXPECT_TRUE(game.isVisible("coinOffer"));
  EXPECT_EQ(Purse::saved().coins, 1999);

  game.back();
  game.wait(1.1f);
  EXPECT_EQ(game.audio().music, "music_map");
  game.moveCalendar(kDay);
  the<PanelLucky>().luckyPanelShow();
  EXPECT_TRUE(game.isVisible("spin/free"));
}

TEST(LuckySpin, TheFirstSpinAfterMidnightIsFreeOnAWheelLeftOpen) {
  for (const DayTurn& turn : kDayTurns) {
    SCOPED_TRACE(turn.what);
    Driver game(onTheMap({{"global_item_coin_count", 0}}));
    spinFreeBeforeMidnight(game, turn);
    EXPECT_EQ(game.text("spin/price/num"), "x1000");

    turnTheDay(game, turn);
    EXPECT_TRUE(game.isVisible("spin/free"));
    game.tap("PanelLucky/spin");
    EXPECT_FALSE(game.isVisible("coinOffer"));
    EXPECT_EQ(store::getString("LuckyDay"), turn.newDay);
    EXPECT_EQ(store::getInt("DayIsLucky"), 1);
    finishSpin(game);
    EXPECT_EQ(game.text("spin/price/num"), "x1000");

    // The used free spin is read back from the store, so a restart does not give another.
    game.restart();
    EXPECT_FALSE(game.isVisible("BottomBar/spin/badge"));
    game.tap("BottomBar/spin");
    EXPECT_EQ(game.text("spin/price/num"), "x1000");
  }
}

// The tap itself reads the day: one that comes in the very frame after midnight, before the wheel's
// own look at the calendar, is the new day's free spin too.
TEST(LuckySpin, ATapInTheFirstFrameOfTheDayIsFree) {
  const DayTurn& turn = kDayTurns.front();
  Driver game(onTheMap({{"global_item_coin_count", 0}}));
  spinFreeBeforeMidnight(game, turn);
  game.clock().set(turn.midnight + 1);
  the<PanelLucky>().LuckySpinBtn();
  // With 0 coins, a wheel that turns proves that the spin was free.
  EXPECT_TRUE(the<LuckySpin>().isRotation);
  EXPECT_EQ(Purse::saved().coins, 0);
  EXPECT_EQ(store::getString("LuckyDay"), turn.newDay);
  EXPECT_EQ(store::getInt("DayIsLucky"), 1);
}

TEST(LuckySpin, TheBadgeOfTheFreeSpinShowsWhenTheDayTurnsOnTheMap) {
  for (const DayTurn& turn : kDayTurns) {
    SCOPED_TRACE(turn.what);
    Driver game(onTheMap({{"global_item_coin_count", 0}}));
    spinFreeBeforeMidnight(game, turn);
    game.tap("PanelLucky/close");
    EXPECT_FALSE(game.isVisible("BottomBar/spin/badge"));

    turnTheDay(game, turn);
    EXPECT_TRUE(game.isVisible("BottomBar/spin/badge"));
    // The count is set back by the map itself, since the wheel's panel is closed by now.
    EXPECT_EQ(store::getInt("DayIsLucky"), 0);
    game.tap("BottomBar/spin");
    EXPECT_TRUE(game.isVisible("spin/free"));
  }
}

// A spin begun before midnight counts for the day before, and the one after it is the new day's
// free spin: each charged once, each paid once.
TEST(LuckySpin, TapsWithoutAPauseAcrossMidnightPayTheDaysPrices) {
  // The stored day says that the free spin of 15 June has been used, so the first tap costs 1000;
  // the purse is large enough for every spin that follows.
  Driver game(onTheMap({{"global_item_coin_count", 100000},
                        {"LuckyDay", "Monday, June 15, 2026"},
                        {"DayIsLucky", 1}}));
  game.clock().set(kJune16 - 3);
  auto& panel = the<PanelLucky>();
  const auto& wheel = the<LuckySpin>();
  panel.luckyPanelShow();
  std::vector<int> prices;
  // Taps on every frame from three seconds before midnight to twenty after it. A tap counts as a
  // spin only if it sets a still wheel turning, and any other must cost nothing.
  while (calendar::localSeconds() < kJune16 + 20) {
    const int coins = Purse::saved().coins;
    const bool wasTurning = wheel.isRotation;
    panel.LuckySpinBtn();
    const int charged = coins - Purse::saved().coins;
    if (!wasTurning && wheel.isRotation) {
      prices.push_back(charged);
    } else {
      EXPECT_EQ(charged, 0);
    }
    game.step();
  }
  game.waitUntil([&] { return !wheel.isRotation; });

  ASSERT_GE(prices.size(), 4);
  EXPECT_EQ(prices.front(), 1000);
  for (std::size_t spin = 1; spin < prices.size(); ++spin) {
    // Index 1 is the new day's free spin: (1 - 1) * 1000 = 0, then 1000, 2000 and so on.
    EXPECT_EQ(prices[spin], static_cast<int>(spin - 1) * 1000);
  }
  EXPECT_EQ(std::ranges::count(game.audio().sounds, "Lucky_get"), prices.size());
  EXPECT_EQ(store::getString("LuckyDay"), "Tuesday, June 16, 2026");
  // The spin before midnight belongs to the old day and is not counted.
  EXPECT_EQ(store::getInt("DayIsLucky"), prices.size() - 1);
  EXPECT_FALSE(store::findInt("LuckyUnpaidAngle"));
}

TEST(LuckySpin, TheOtherButtonsRestWhileTheWheelTurns) {
  Driver game(onTheMap());
  auto& panel = the<PanelLucky>();
  panel.luckyPanelShow();
  for (const bool turning : {true, false}) {
    if (turning) {
      panel.LuckySpinBtn();
    }
    game.wait(turning ? 0.5f : 10);
    game.audio().sounds.clear();
    panel.GiftCard();
    EXPECT_EQ(game.hasPlayed("button_click"), !turning);
    panel.CLoseLayer();
    EXPECT_EQ(game.isVisible("PanelLucky"), turning);
  }
}

TEST(LuckySpin, ASpinThatIsCutShortPaysTheSamePrizeOnce) {
  const auto prizeAfter = [](std::uint64_t seed, const std::function<void(Driver&)>& ending) {
    DriverOptions options = onTheMap();
    options.seed = seed;
    Driver game(options);
    const Purse before = Purse::saved();
    beginSpin(game);
    game.wait(0.5f);
    ending(game);
    // Opening the wheel again and waiting gives an interrupted spin time to pay, and would also
    // reveal a second payment.
    the<PanelLucky>().luckyPanelShow();
    game.wait(8);
    return before.gain();
  };
  // The same seed draws the same prize, so the finished spin is the measure for those cut short by
  // the back key and by a restart.
  for (std::uint64_t seed = 1; seed <= 4; ++seed) {
    const Purse prize = prizeAfter(seed, finishSpin);
    EXPECT_NE(prize, Purse{});
    EXPECT_EQ(prizeAfter(seed, &Driver::back), prize);
    EXPECT_EQ(prizeAfter(seed, [](Driver& game) { game.restart(); }), prize);
  }
}

TEST(LuckySpin, ASpinThatACrashEndedPaysAtTheNextStart) {
  SaveFile::Values saved;
  Purse before;
  {
    Driver game(onTheMap());
    before = Purse::saved();
    beginSpin(game);
    // The stored values are copied while the wheel still turns, so the second game starts with a
    // prize that is owed but not paid.
    saved = game.engine().saveFile().values();
  }
  Driver game({.scene = "LoadScene", .stored = saved});
  const Purse prize = before.gain();
  EXPECT_NE(prize, Purse{});
  game.restart();
  EXPECT_EQ(before.gain(), prize);
}

}  // namespace
}  // namespace quillby
