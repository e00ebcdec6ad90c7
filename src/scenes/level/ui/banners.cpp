/*
 * Builds the combo text and the two banners that sweep across a level, and stores them in the
 * `GameUIManager`. A banner is a hidden object with a "shade" and a "band"; activating it starts
 * one pass of a coroutine, which brings the band in, holds it and takes it out. `isPassing` reads
 * the state that this pass leaves behind.
 */
#include "engine/visual_manager.h"
#include "level_ui/game_ui_manager.h"
#include "level_ui/hud_pop_up.h"
#include "scenes/kit/widgets.h"
#include "scenes/level/ui/level_panels.h"

namespace quillby {
namespace {

using namespace widgets;

/// Sweeps its child "band" in from the right when it is shown, and out to the left after a while.
/// Its child "shade" fades in and out with it.
class PassingBanner : public Component {
 public:
  explicit PassingBanner(float holdSeconds) : holdSeconds_(holdSeconds) {}
  // Enabling is the only trigger, so a second pass needs the banner to be disabled and enabled
  // again.
  void onEnable() override { start(pass()); }

 private:
  Routine pass() {
    constexpr float kSweepSeconds = 0.4f;
    Object& band = object().child("band");
    // Half the window plus half the design width, so a band no wider than the design starts wholly
    // outside.
    const float offScreen = screen::visibleSize().x / 2 + screen::kDesignSize.x / 2;
    band.place({offScreen, 0}).show();
    Object& shade = object().child("shade");
    tween::fade(shade, 1, kSweepSeconds);
    tween::moveLocal(band, Vec3(0), kSweepSeconds).ease(Ease::OutBack);
    // The tweens run on their own, so the wait covers the sweep as well as the hold: 0.4 + 1.2 =
    // 1.6 s for "LastMoves", which is over after 2 s.
    co_await seconds(kSweepSeconds + holdSeconds_);
    tween::fade(shade, 0, kSweepSeconds);
    tween::moveLocal(band, {-offScreen, 0, 0}, kSweepSeconds).ease(Ease::InBack);
    co_await seconds(kSweepSeconds);
    // Hides only the parts. The banner itself stays active, which is why `isPassing` also asks the
    // band.
    band.hide();
    shade.hide();
  }

  float holdSeconds_;
};

Object& banner(Object& root, std::string name, float holdSeconds, Vec2 at) {
  Object& object = root.addChild(std::move(name), at);
  object.sortingOrder = order::kHud + 50;
  // Transparent from the start, so that the first fade has somewhere to rise from.
  object.addChild("shade").tint.a = 0;
  object.addChild("band");
  object.add<PassingBanner>(holdSeconds);
  object.hide();
  return object;
}

}  // namespace

bool isPassing(const Object& banner) {
  return banner.isActive() && banner.child("band").activeSelf();
}

void buildBanners(Object& root, GameUIManager& gum) {
  gum.combotxt =
      label(root, "Combo", "",
            {.style = kScoreText, .size = 24, .outlineColor = rgb(0x7d0a3c), .at = {154, 228}});
  gum.combotxt->style.lineSpacing = 1;
  Object& combo = gum.combotxt->object();
  combo.sortingOrder = order::kHud;
  combo.rotation = -7;
  combo.add<ComboPopUp>();
  gum.object().require<VisualManager>().comboTxtObject = combo;

  // Above the board, since the player may still be at work on it.
  gum.zuihouFive = banner(root, "LastMoves", 1.2f, {0, 226});
  // The shade gets no veil here, unlike the next banner's, so the board stays undimmed.
  ribbon(gum.zuihouFive->child("band"), "ribbon", "5 moves left!", {.width = 340});

  gum.targetCompleted = banner(root, "TargetCompleted", 1.8f, {0, -20});
  gum.targetCompleted->child("shade").add<Veil>(palette::kVeil.withAlpha(0.5f));
  Object& band = gum.targetCompleted->child("band");
  rays(band, "rays", {.size = 460, .color = palette::kGold.withAlpha(0.8f), .at = {0, 30}});
  sprite(band, "trophy", "icon_trophy", {.size = Vec2(104), .at = {0, 82}});
  ribbon(band, "ribbon", "Target complete!", {.picture = "ribbon_gold", .width = 460});
  sparkles(band, "sparkles", {.area = {400, 180}, .count = 14, .at = {0, 30}});
  // Hung on the banner and not on the band, so it does not travel with the sweep.
  confetti(*gum.targetCompleted, "confetti", {.delay = 0.3f});
}

}  // namespace quillby
