/*
 * Buys each listed item with one coin too few and then with the exact price, comparing the saved
 * purse before and after. It also checks that the coin buttons give no coins and that a visit
 * ended by the back key leaves no offer behind.
 */
#include "map/economy/economy_fixture.h"
#include "map/economy/level_scne_shop_manager.h"

namespace quillby {
namespace {

TEST(Shop, EveryItemCostsItsPriceAndOneCoinLessBuysNothing) {
  // Each purse is the change that buying makes: negative coins are the price, so package1 takes
  // 10000 and gives 3 of everything except column.
  const std::vector<std::pair<std::string, Purse>> items{
      {"package1/buy", {-10000, 3, 3, 3, 0, 3}},     {"package2/buy", {-15000, 5, 0, 5, 3, 5}},
      {"package3/buy", {-25000, 10, 0, 9, 9, 9}},    {"one/buy3", {.coins = -1800, .cell = 3}},
      {"one/buy10", {.coins = -5250, .cell = 10}},   {"nine/buy3", {.coins = -2400, .area = 3}},
      {"nine/buy10", {.coins = -7000, .area = 10}},  {"h/buy3", {.coins = -3600, .row = 3}},
      {"h/buy10", {.coins = -10500, .row = 10}},     {"v/buy3", {.coins = -6000, .column = 3}},
      {"v/buy10", {.coins = -17500, .column = 10}},  {"ref/buy3", {.coins = -2400, .shuffle = 3}},
      {"ref/buy10", {.coins = -7000, .shuffle = 10}}};
  Driver game({.scene = "LoadScene"});
  game.tap("buttons/shop");
  for (const auto& [item, change] : items) {
    SCOPED_TRACE(item);
    const char* tab = item.starts_with("package") ? "packagesTab" : "boostersTab";
    // For one/buy3 this gives 1799 coins against a price of 1800.
    setCoins(-change.coins - 1);
    const Purse poor = Purse::saved();
    game.tap(tab);
    game.tap(item);
    EXPECT_EQ(poor.gain(), Purse{});
    EXPECT_TRUE(game.isVisible("PanelShop/packages"));
    game.tap("coinOffer/ok");

    setCoins(-change.coins);
    const Purse enough = Purse::saved();
    // Falling short has switched the shop to its packages, so the item's tab must be chosen again.
    game.tap(tab);
    EXPECT_EQ(game.text(item + "/price"), std::to_string(-change.coins));
    game.tap(item);
    EXPECT_EQ(enough.gain(), change);
    EXPECT_EQ(game.text("PanelShop/coins"), "x0");
  }
  game.wait(7);
  EXPECT_THAT(the<LevelScneShopManager>().onScreenParticles, testing::IsEmpty());
}

TEST(Shop, CoinsAreNotForSale) {
  using Shop = LevelScneShopManager;
  Driver game(onTheMap());
  const Purse before = Purse::saved();
  for (const auto press : {&Shop::Button_Coins_1, &Shop::Button_Coins_2, &Shop::Button_Coins_3,
                           &Shop::Button_Coins_4, &Shop::Button_Coins_5}) {
    game.wait(0.2f);
    game.audio().sounds.clear();
    std::invoke(press, the<Shop>());
    EXPECT_TRUE(game.hasPlayed("button_click"));
  }
  EXPECT_EQ(before.gain(), Purse{});
}

TEST(Shop, AVisitThatTheBackKeyEndedLeavesNothingForTheNext) {
  Driver game(onTheMap({{"global_item_heart_num", 1}}));
  game.require("PanelHeart").show();
  game.tap("PanelHeart/refill");
  ASSERT_TRUE(game.isVisible("coinOffer"));
  game.back();

  the<LevelScneShopManager>().ShopShow();
  EXPECT_FALSE(game.isVisible("coinOffer"));
  // Closing a shop that was entered from the hearts panel leads back to that panel; here the
  // earlier visit must be forgotten, so nothing opens.
  game.tap("PanelShop/close");
  EXPECT_FALSE(game.isVisible("PanelHeart"));
  EXPECT_FALSE(GameData::isPanelOpen);
}

}  // namespace
}  // namespace quillby
