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

TEST(LuckySpin, PaysThePrizeThatIsDrawnUnderTheArrow) {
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
    EXPECT_GT(glm::dot(glm::normalize(drawn), heading(90 + angle)), std::cos(glm::radians(26.f)));
  }
}

TEST(LuckySpin, TheFirstOfADayIsFreeAndEachFurtherOneCostsMore) {
  Driver game(onTheMap({{"global_item_coin_count", 0}}));
  beginSpin(game);
  game.tap("PanelLucky/spin");
  game.tap("PanelLucky/close");
  finishSpin(game);
  EXPECT_EQ(game.text("spin/price/num"), "x1000");
  EXPECT_EQ(game.audio().music, "music_spin");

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
    the<PanelLucky>().luckyPanelShow();
    game.wait(8);
    return before.gain();
  };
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
