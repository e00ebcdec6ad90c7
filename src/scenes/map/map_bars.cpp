/*
 * Builds the two bars of the map screen and keeps references to the parts that other code wires
 * up. Each constructor pins a bar to its edge, adds counters or buttons, and attaches the
 * components that run them, such as HeartUIManager and DownPanelManager. Clicks are left to the
 * caller, apart from the home button, whose manager is made here.
 */
#include "scenes/map/map_bars.h"

#include "data/audio_player.h"
#include "level_ui/counters.h"
#include "map/economy/heart_ui_manager.h"
#include "map/economy/snow_number.h"
#include "map/panels/down_panel_manager.h"
#include "scenes/kit/widgets.h"

namespace quillby {
namespace {

using namespace widgets;

constexpr float kCounterY = 368;
constexpr float kCounterHeight = 36;

/// Makes a counter a button.
Ref<Button> tappable(const Label& count, float width) {
  // The label is a child of the counter, so the button goes on its parent and covers the whole
  // frame. The touch area is a little larger: a counter 118 wide gets 126 by 50.
  return clickable(*count.object().parent(), {width + 8, kCounterHeight + 14});
}

// Returns the whole badge, not its label, so that the holder can show or hide the mark with its
// text.
Ref<Object> addBadge(const Ref<Button>& button, const char* text) {
  Object& mark = button->object().addChild("badge", {27, 26});
  badge(mark.addChild("bg"), "Label", {.text = text});
  pulse(mark, 0.16f);
  return mark;
}

}  // namespace

MapTopBar::MapTopBar(Object& root) {
  Object& bar = *pinned(root, "TopBar", Edge::Top);
  bar.sortingOrder = order::kHud;

  const auto countdown =
      counter(bar, "hearts", {.icon = "icon_heart", .width = 118, .at = {-165, kCounterY}});
  hearts = tappable(*countdown, 118);
  // The hearts counter has two texts: this number on the icon, and the counter's own label, which
  // serves as the countdown.
  heartCount =
      label(hearts->object().child("icon"), "count", "",
            {.style = kNumberText, .size = 22, .outlineColor = rgb(0x7a0f20), .at = {0, 2}});
  auto& refill = hearts->object().add<HeartUIManager>();
  refill.heart_cd = countdown;
  refill.heart_num = heartCount;

  const auto coinCount = counter(bar, "coins", {.width = 146, .at = {-19, kCounterY}});
  coinCount->object().add<CoinNumber>();
  // Makes room for the plus: a number centred on 2 and at most 76 wide ends at 40, and the plus,
  // 34 wide at 58, begins at 41.
  coinCount->object().place({2, 0});
  coinCount->style.fit.x = 76;
  coins = tappable(*coinCount, 146);
  Object& plus =
      sprite(coins->object(), "more", "round_green", {.size = Vec2(34), .at = {58, -1}})->object();
  sprite(plus, "plus", "icon_plus", {.size = Vec2(22), .at = {0, 2}});

  starCount = counter(bar, "stars", {.icon = "star", .width = 94, .at = {130, kCounterY}});
  starCount->object().add<SnowNumber>();
  stars = tappable(*starCount, 94);
  settings = roundButton(
      bar, "settings",
      {.icon = "icon_settings", .hue = Hue::Blue, .size = 50, .at = {209, kCounterY - 1}});

  gameCentre = roundButton(
      bar, "gameCentre", {.icon = "icon_trophy", .hue = Hue::Cream, .size = 54, .at = {-206, 308}});
  gift = roundButton(bar, "gift",
                     {.icon = "icon_gift", .hue = Hue::Cream, .size = 54, .at = {208, 308}});
  video = roundButton(bar, "video",
                      {.icon = "video_reward", .hue = Hue::Cream, .size = 54, .at = {208, 248}});
  video->object().hide();
}

MapBottomBar::MapBottomBar(Object& root) {
  Object& bar = *pinnedAboveBanner(root, "BottomBar");
  bar.sortingOrder = order::kHud;
  // Deeper than the window, so that its wood still reaches the edge when the bar rises.
  const Vec2 shelf{480, 66 + kBannerClearance};
  // The added depth lowers the centre by half as much, so the top edge stays at -368 + 33 = -335
  // whatever the clearance.
  sprite(bar, "shelf", "shelf", {.size = shelf, .at = {0, -368 - kBannerClearance / 2}})
      ->object()
      .add<BoxCollider>(shelf);
  const auto add = [&](const char* name, const char* icon, const char* caption, Hue hue, float x) {
    return wiggling(roundButton(
        bar, name, {.icon = icon, .hue = hue, .size = 74, .caption = caption, .at = {x, -340}}));
  };
  manager = bar.add<DownPanelManager>();
  manager->ap = AudioPlayer::current;
  add("home", "icon_home", "Home", Hue::Green, -186)
      ->onClick(*manager, &DownPanelManager::backLoadingScene);
  spin = add("spin", "icon_wheel", "Spin", Hue::Cream, -93);
  shop = add("shop", "icon_shop", "Shop", Hue::Cream, 0);
  milestones = add("milestones", "icon_rate", "Stars", Hue::Cream, 93);
  missions = add("missions", "icon_missions", "Missions", Hue::Cream, 186);
  manager->LuckySpinLbl = addBadge(spin, "1");
  manager->SnowLbl = addBadge(milestones, "");
  manager->CookieLbl = addBadge(missions, "");
}

}  // namespace quillby
