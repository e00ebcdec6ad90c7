/*
 * Builds the lucky spin panel: the wheel with its prizes, the spin button and the show for a won
 * prize. Two components on the same object share the work: `PanelLucky` receives the button
 * clicks, and `LuckySpin` holds the wheel's parts, the button's two faces and the prize show. The
 * builder makes both components first, since the helpers fill in their fields.
 */
#include "scenes/map/panels/lucky_spin_panel.h"

#include "data/audio_player.h"
#include "map/economy/level_scne_shop_manager.h"
#include "map/economy/lucky_spin.h"
#include "map/economy/panel_lucky.h"
#include "scenes/map/panels/prize_widgets.h"

namespace quillby {
namespace {

using namespace widgets;

constexpr Vec2 kWheelCentre{0, 36};
constexpr float kPrizeRadius = 112;
constexpr float kSectorDegrees = 360.f / LuckySpin::kSectors;

// Sets out the prizes around the disc and records each sector's picture in `spin.Lucky`, so that
// the wheel and the component agree on it.
void buildWheel(Object& panel, LuckySpin& spin) {
  Object& wheel = panel.addChild("wheel", kWheelCentre).setScale(1.08f);
  sprite(wheel, "stand", "wheel_stand", {.at = {0, -200}});
  spin.guangquan = sprite(wheel, "glow", "wheel_glow")->object();
  pulse(*spin.guangquan, 0.08f, 0.4f);
  sprite(wheel, "disc", "wheel_disc");
  for (int sector = 0; sector < LuckySpin::kSectors; ++sector) {
    const Prizes& prizes = LuckySpin::prizes.at(sector);
    // A sector with several prizes gets one joint picture. It must hold at least one prize,
    // because `front()` on an empty list is undefined.
    spin.Lucky.at(sector) = prizes.size() > 1 ? "booster_trio" : prizes.front().picture();
    // The half step puts the border between sectors 0 and 1 at 90 degrees, and higher sectors have
    // smaller angles. If there were eight sectors, 0 would lie at 112.5 and 1 at 67.5.
    const Vec2 at =
        heading(90 + (0.5f - static_cast<float>(sector)) * kSectorDegrees) * kPrizeRadius;
    // `prizeIcon` is given the first prize alone, so its sprite is then set to the sector's
    // recorded picture.
    prizeIcon(wheel, fmt::format("prize{}", sector + 1), prizes.front(), 62, at + Vec2(0, 4))
        .child("Sprite")
        .require<Sprite>()
        .set(spin.Lucky.at(sector));
  }
  sprite(wheel, "rim", "wheel_rim");
  sprite(wheel, "lights_0", "wheel_lights_0");
  sprite(wheel, "lights_1", "wheel_lights_1");
  spin.ArrowIcon = sprite(wheel, "arrow", "wheel_arrow")->object();
  sprite(wheel, "hub", "wheel_hub");
  wheel.add<Animator>("lucky_wheel");
}

// The orders 60, 61 and 62 stack the veil, the burst and the prize. The prize hangs from the
// panel, not from the burst, and so needs an order of its own.
void buildPrizeShow(Object& panel, LuckySpin& spin) {
  spin.shieldLayer = screenCover(panel, "shield", {.shade = palette::kVeil, .order = 60});
  Object& burst = panel.addChild("burst", kWheelCentre);
  burst.sortingOrder = 61;
  rays(burst, "rays", {.size = 560});
  sprite(burst, "glow", "glow", {.size = Vec2(340), .color = palette::kCream});
  label(burst, "cheer", "You won!", {.style = kScoreText, .size = 48, .at = {0, 170}});
  sparkles(burst, "sparkles", {.area = Vec2(320), .count = 16});
  confetti(burst, "confetti");
  spin.particleLucky = burst;
  spin.LuckySprite = prizeIcon(panel, "prize", {}, 72, kWheelCentre);
  spin.LuckySprite->sortingOrder = 62;
}

// The button's own text is blank because it has two faces, "Free Spin!" and the price with its
// coin. `LuckySpin` gets a handle to each.
void buildSpinButton(Object& panel, PanelLucky& lucky, LuckySpin& spin) {
  const auto press =
      button(panel, "spin", {.text = " ", .width = 290, .height = 76, .at = {0, -290}});
  press->onClick(lucky, &PanelLucky::LuckySpinBtn);
  // The width limit of 116 goes to labels right of the middle, here the price at x = 62; the
  // others pass 0.
  const auto words = [](Object& parent, const char* name, const char* text, float x) -> Object& {
    return label(parent, name, text,
                 {.style = kTitleText,
                  .size = 30,
                  .outlineColor = rgb(0x1a5c10),
                  .fit = {x > 0 ? 116 : 0, 0},
                  .at = {x, 4}})
        ->object();
  };
  spin.spinLabel = words(press->object(), "free", "Free Spin!", 0);
  Object& price = press->object().addChild("price");
  words(price, "spin", "Spin", -84);
  sprite(price, "coin", "icon_coin", {.size = Vec2(44), .at = {-20, 4}});
  words(price, "num", "", 62);
  spin.spinCoin = price;
}

}  // namespace

Ref<PanelLucky> buildLuckySpinPanel(Object& root, LevelScneShopManager& shop,
                                    Ref<DownPanelManager> bottomBar) {
  Object& panel = *screenCover(root, "PanelLucky", {.shade = palette::kVeil.withAlpha(0.8f)});
  panel.add<DialogMotion>().inOnEnable = true;
  auto& lucky = panel.add<PanelLucky>();
  auto& spin = panel.add<LuckySpin>();
  lucky.PanelShop = shop.object();
  lucky.downManage = bottomBar;
  lucky.ap = spin.ap = AudioPlayer::current;
  // Reads `lucky.ap`, so the audio player must be assigned first and have at least one track.
  lucky.BgMusics = {lucky.ap->bgm.at(0), AudioClip("music_spin")};

  rays(panel, "rays", {.size = 800, .color = palette::kCream.withAlpha(0.35f), .at = kWheelCentre});
  buildWheel(panel, spin);
  ribbon(panel, "ribbon", "Lucky Spin", {.at = {0, 288}});
  pictureButton(panel, "close", "button_close", Vec2(56), {196, 296})
      ->onClick(lucky, &PanelLucky::CLoseLayer);
  lucky.coinLbl = counter(panel, "coins", {.width = 150, .at = {0, -356}});
  buildSpinButton(panel, lucky, spin);
  buildPrizeShow(panel, spin);
  return lucky;
}

}  // namespace quillby
