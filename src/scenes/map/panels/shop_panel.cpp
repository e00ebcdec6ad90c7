/*
 * Builds the shop window from tables: a page of bundles, a page of boosters, the tabs that choose
 * between them and a dialog on how to earn coins. Names and pictures come from the tables here,
 * while prices and goods come from `Shop::packages` and `Shop::packs`, matched by position. The
 * buttons call methods of the shop component, which is therefore added to the panel before any
 * page is built. The bundles page starts visible, and the shop's `paid` event sets off the cheer
 * over the panel.
 */
#include "scenes/map/panels/shop_panel.h"

#include "data/audio_player.h"
#include "map/economy/level_scne_shop_manager.h"
#include "scenes/map/panels/prize_widgets.h"

namespace quillby {
namespace {

using namespace widgets;
using Shop = LevelScneShopManager;
using Purchase = void (Shop::*)();

constexpr float kCardWidth = 392;
// Cards hang down from this height. Three rows of 168 take 504 and five rows of 101 take 505, so
// both pages fill the same part of the well.
constexpr float kPageTop = 204;

// An entry's position ties it to `Shop::packages`. The price on the button comes from there and
// the method that sells comes from here, so both lists must keep the same order.
struct PackageLook {
  const char* name;
  const char* picture;
  Purchase buy;
};

constexpr std::array<PackageLook, 3> kPackages{
    {{"Sprout Bundle", "gift_closed", &Shop::Button_Package_ZuHe1},
     {"Blossom Bundle", "chest_closed", &Shop::Button_Package_ZuHe2},
     {"Harvest Bundle", "chest_open", &Shop::Button_Package_ZuHe3}}};

struct BoosterLook {
  // Names the card and also its picture: "nine" needs a picture called "booster_nine".
  const char* id;
  const char* name;
  const char* use;
  // One method for each of the two packs, in the order in which the packs stand in `Shop::packs`.
  std::array<Purchase, 2> buy;
};

constexpr std::array<BoosterLook, 5> kBoosters{
    {{"one",
      "Hammer",
      "Clears one cell",
      {&Shop::Button_Booster_PropertyOne1, &Shop::Button_Booster_PropertyOne2}},
     {"nine",
      "Pumpkin",
      "Clears 3 x 3 cells",
      {&Shop::Button_Booster_PropertyNine1, &Shop::Button_Booster_PropertyNine2}},
     {"h",
      "Cart",
      "Clears a row",
      {&Shop::Button_Booster_PropertyH1, &Shop::Button_Booster_PropertyH2}},
     {"v",
      "Snowman",
      "Clears a column",
      {&Shop::Button_Booster_PropertyV1, &Shop::Button_Booster_PropertyV2}},
     {"ref",
      "Shuffle",
      "Mixes the board",
      {&Shop::Button_Booster_PropertyReFreash1, &Shop::Button_Booster_PropertyReFreash2}}}};

// The position of an entry also picks its heap of coins, from `coins_1` for the first to `coins_5`
// for the last.
struct CoinSource {
  const char* icon;
  const char* name;
  const char* hint;
};

constexpr std::array<CoinSource, 5> kCoinSources{
    {{"icon_trophy", "Win levels", "Pets can add a bonus"},
     {"icon_wheel", "Lucky spin", "One free spin every day"},
     {"icon_calendar", "Daily reward", "Come back each day"},
     {"icon_missions", "Missions", "Reach their levels in time"},
     {"icon_rate", "Star rewards", "Collect stars on the map"}}};

Object& card(Object& page, std::string name, int row, float pitch) {
  // The half row turns a top edge into a middle: at a pitch of 168 the first card lies at 204 - 84
  // = 120 and the second at -48. The card is drawn 4 lower than the pitch, which leaves the gap
  // between neighbours.
  const Vec2 at{0, kPageTop - (static_cast<float>(row) + 0.5f) * pitch};
  return sprite(page, std::move(name), "card", {.size = Vec2(kCardWidth, pitch - 4), .at = at})
      ->object();
}

Object& packagesPage(Object& panel, Shop& shop) {
  Object& page = panel.addChild("packages");
  for (int row = 0; row < std::ssize(kPackages); ++row) {
    const PackageLook& look = kPackages.at(row);
    const Shop::Offer& offer = Shop::packages.at(row);
    Object& item = card(page, fmt::format("package{}", row + 1), row, 168);
    rays(item, "rays", {.size = 140, .at = {-130, 2}});
    sprite(item, "picture", look.picture, {.size = Vec2(116), .at = {-130, 4}});
    label(item, "name", look.name, {.style = kHeadingText, .size = 21, .at = {58, 60}});
    prizeRow(item, offer.goods, 56, 62, {58, 17});
    priceButton(item, "buy", offer.price,
                {.hue = Hue::Orange, .width = 180, .height = 48, .at = {58, -48}})
        ->onClick(shop, look.buy);
  }
  return page;
}

Object& boostersPage(Object& panel, Shop& shop) {
  Object& page = panel.addChild("boosters");
  // Both pages lie in the same place, so only one may show. This one is hidden to agree with the
  // tab that `buildTabs` marks as selected.
  page.hide();
  for (int row = 0; row < std::ssize(kBoosters); ++row) {
    const BoosterLook& look = kBoosters.at(row);
    Object& item = card(page, look.id, row, 101);
    sprite(item, "picture", fmt::format("booster_{}", look.id),
           {.size = Vec2(80), .at = {-150, 2}});
    label(item, "name", look.name,
          {.style = kHeadingText, .size = 20, .align = Align::Left, .at = {-104, 27}});
    label(item, "use", look.use,
          {.style = kCaptionText, .size = 15, .align = Align::Right, .at = {180, 26}});
    for (int pack = 0; pack < 2; ++pack) {
      // The packs lie in one flat list, two to a booster: row 2, pack 1 is entry 5. Moving a
      // booster in `kBoosters` means moving its pair there too.
      const Shop::Offer& offer = Shop::packs.at(row * 2 + pack);
      // Relies on a pack holding at least one prize, and shows the amount of the first one only.
      // An amount of 3 gives the name "buy3" and the text "x3", so the two packs of a booster need
      // different amounts to have different names.
      const int amount = offer.goods.front().amount;
      priceButton(item, fmt::format("buy{}", amount), offer.price,
                  {.text = fmt::format("x{}", amount),
                   .hue = Hue::Orange,
                   .width = pack == 0 ? 134.f : 154.f,
                   .height = 44,
                   .at = {pack == 0 ? -40 : 108, -14}})
          ->onClick(shop, look.buy.at(pack));
    }
  }
  return page;
}

Object& coinOffer(Object& panel, Shop& shop) {
  Object& offer =
      *dialog(panel, "coinOffer",
              {.title = "Need more coins?", .ribbon = "ribbon_gold", .height = 540, .order = 60});
  label(offer, "text", "Here is how to earn them:", {.at = {0, 204}});
  // Five rows, 73 apart, run from 146 down to -146. A sixth would lie at -219 and run into the
  // button at -236.
  float y = 146;
  int heap = 0;
  for (const CoinSource& source : kCoinSources) {
    Object& row =
        sprite(offer, source.name, "card", {.size = Vec2(344, 70), .at = {0, y}})->object();
    sprite(row, "icon", source.icon, {.size = Vec2(52), .at = {-134, 2}});
    label(row, "name", source.name,
          {.style = kHeadingText, .size = 20, .align = Align::Left, .at = {-100, 13}});
    label(row, "hint", source.hint,
          {.style = kCaptionText, .size = 14, .align = Align::Left, .at = {-100, -10}});
    sprite(row, "coins", fmt::format("coins_{}", ++heap), {.size = Vec2(60), .at = {134, 3}});
    y -= 73;
  }
  button(offer, "ok", {.text = "Got it", .at = {0, -236}})->onClick([&shop] {
    shop.audioPlayer->button_click.play();
    shop.closeMoCoinsPanel();
  });
  return offer;
}

Object& tab(Object& tabs, const char* name, const char* text, float x) {
  const Vec2 size{150, 48};
  Object& face = sprite(tabs, name, "shop_000", {.size = size, .at = {x, 250}})->object();
  const auto press = clickable(face, size);
  // Switches off the button's own scaling, so that the vertical stretch remains the one change of
  // size, and it marks the selected tab.
  press->hoverScale = press->pressScale = 1;
  // Beside the tab, which is stretched when it is selected.
  label(tabs, "caption", text, {.style = kNumberText, .size = 22, .at = {x, 248}});
  return face;
}

void buildTabs(Object& panel, Shop& shop) {
  // The scale applies to all that is inside: a tab 150 wide shows as 126, and the marks'
  // coordinates are in the unscaled measure.
  Object& tabs = panel.addChild("tabs", {-2, 37}).setScale(0.84f);
  // The x of a tab comes from the same constant as the marker's place, so changing the constant
  // moves both together.
  shop.button_package = tab(tabs, "packagesTab", "Bundles", Shop::kPackagesMark.x);
  shop.button_booster = tab(tabs, "boostersTab", "Boosters", Shop::kBoostersMark.x);
  // The starting look of the selected tab: the other picture and a fifth more height. It has to
  // agree with the page left visible and with the marker placed below.
  shop.button_package->require<Sprite>().set("shop_001");
  shop.button_package->localScale.y = 1.2f;
  shop.button_package->require<Button>().onClick(shop, &Shop::ButtonPackge);
  shop.button_booster->require<Button>().onClick(shop, &Shop::ButtonBooster);
  shop.jian_tou = sprite(tabs, "marker", "tab_marker", {.at = Shop::kPackagesMark})->object();
  // Stores a recipe only; no sparks exist until the template is used.
  shop.effect_button = Template("tabSparks", [](Object& effect) {
    effect.add<ParticleSystem>(std::vector<Emitter>{{.sprites = {"spark"},
                                                     .count = 12,
                                                     .area = {100, 20},
                                                     .speed = {40, 120},
                                                     .size = {14, 26},
                                                     .colors = {palette::kWhite, palette::kGold}}});
  });
}

}  // namespace

Ref<LevelScneShopManager> buildShopPanel(Object& root) {
  Object& panel = *dialog(root, "PanelShop",
                          {.title = "Shop",
                           .width = 452,
                           .height = 672,
                           .close = true,
                           .order = order::kShop,
                           .at = {0, -4}});
  // Comes before the tabs and pages, since they bind their buttons to this component and
  // `buildTabs` writes into its fields.
  auto& shop = panel.add<Shop>();
  shop.audioPlayer = AudioPlayer::current;
  sprite(panel, "well", "inset", {.size = Vec2(408, 534), .at = {0, -42}});
  buildTabs(panel, shop);
  shop.coinNum = counter(panel, "coins", {.width = 120, .height = 34, .at = {142, 250}});
  shop.panel_package = packagesPage(panel, shop);
  shop.panel_booster = boostersPage(panel, shop);
  shop.panel_coins1 = coinOffer(panel, shop);
  closeButtonOf(panel)->onClick(shop, &Shop::ShopHide);
  celebrateOn(shop.paid, panel);
  return shop;
}

}  // namespace quillby
