/*
 * Builds the hearts dialog, where the player sees the hearts left and the countdown and can buy a
 * refill. `HeartPanelManager` handles buying and closing, `HeartUIManager` gets the countdown, and
 * both hold the same count badge. `HeartMood` reads `Commondata::HeartNumber` on each update and
 * matches the title, the big heart and the row of slots to it.
 */
#include "scenes/map/panels/heart_panel.h"

#include "data/audio_player.h"
#include "map/economy/heart_panel_manager.h"
#include "map/economy/heart_ui_manager.h"
#include "map/economy/level_scne_shop_manager.h"
#include "scenes/kit/widgets.h"

namespace quillby {
namespace {

using namespace widgets;

/// Dresses the panel for the hearts that the player has, which may change while it is open.
class HeartMood : public Component {
 public:
  // Dresses the panel at once, so that it does not open with the look of an earlier heart count.
  void onEnable() override { onUpdate(); }
  void onUpdate() override {
    const int hearts = Commondata::HeartNumber;
    titleOf(object())->text = hearts > 0 ? "More hearts" : "Out of hearts";
    object().child("heart").require<Sprite>().set(hearts > 0 ? "heart_big" : "heart_big_sad");
    int index = 0;
    // Relies on `slots` having no children but the hearts, in order from the left. With 2 hearts,
    // slots 0 and 1 get the plain tint and the rest are dimmed.
    for (Object* slot : object().child("slots").children()) {
      slot->tint = index++ < hearts ? Color{} : palette::kBark.withAlpha(0.3f);
    }
  }
};

}  // namespace

Ref<HeartPanelManager> buildHeartPanel(Object& root, LevelScneShopManager& shop) {
  Object& panel =
      *dialog(root, "PanelHeart",
              {.title = "Out of hearts", .height = 450, .close = true, .order = order::kSubPanel});
  auto& hearts = panel.add<HeartPanelManager>();
  hearts.levelScneScript = shop;
  shop.heartPanel = panel;

  rays(panel, "rays", {.size = 230, .color = palette::kPink.withAlpha(0.6f), .at = {0, 90}});
  pulse(sprite(panel, "heart", "heart_big", {.at = {0, 90}})->object());
  hearts.heart_num = badge(panel, "count", {.text = "0", .size = 54, .at = {62, 44}});
  Object& slots =
      sprite(panel, "slots", "inset", {.size = Vec2(300, 62), .at = {0, -32}})->object();
  for (int slot = 0; slot < ConfigData::maxLife; ++slot) {
    // The 2 is the middle index of five slots, which then run from x = -112 to 112. Another
    // `maxLife` needs another offset.
    sprite(slots, "slot", "icon_heart", {.size = Vec2(50), .at = {(slot - 2) * 56, 0}});
  }
  label(panel, "fullIn", "Full again in", {.align = Align::Right, .at = {4, -94}});
  auto& clock = panel.add<HeartUIManager>();
  clock.heart_num = hearts.heart_num;
  clock.heart_cd = counter(panel, "countdown", {.icon = "icon_clock", .at = {82, -94}});
  label(panel, "hint", "A heart comes back every 10 minutes.",
        {.style = kCaptionText, .at = {0, -140}});
  panel.add<HeartMood>();

  priceButton(panel, "refill", ConfigData::buyHeartCoin,
              {.text = "Refill", .hue = Hue::Orange, .width = 290, .height = 68, .at = {0, -208}})
      ->onClick(hearts, &HeartPanelManager::BuyButtonCallBack);
  closeButtonOf(panel)->onClick([&hearts] {
    AudioPlayer::current->button_click.play();
    hearts.CloseMyself();
  });
  return hearts;
}

}  // namespace quillby
