/*
 * Draws prizes as icons with amounts, alone or in a centred row, and plays the short cheer that
 * follows a payment. `celebrateOn` subscribes to an event; each time it is raised, a cheer still
 * on the panel is destroyed and a new one is built from the prizes. Tweens then spring it up and
 * later lift and fade it, and a timer takes it away.
 */
#include "scenes/map/panels/prize_widgets.h"

#include "data/audio_player.h"
#include "level_ui/behaviours/timed_removal.h"
#include "level_ui/screen_fitting.h"

namespace quillby {
namespace {

using namespace widgets;

constexpr float kCheerSeconds = 1.1f;
constexpr float kLeaveSeconds = 0.35f;
constexpr int kCheerOrder = 90;

void buildCheer(Object& cheer, const Prizes& prizes) {
  cheer.sortingOrder = kCheerOrder;
  // One or two prizes get icons of 130, three or more get 92. Three prizes thus make a width of
  // 276, from which the shade, rays and plate take their sizes.
  const float size = prizes.size() > 2 ? 92 : 130;
  const float width = static_cast<float>(prizes.size()) * size;
  // The shade spreads over a window that shows more than the design screen.
  auto& cover = cheer.add<CameraAdjust>();
  cover.IsSetBg = true;
  cover.BgTrans =
      sprite(cheer, "shade", "glow", {.size = Vec2(width + 460), .color = palette::kVeil})
          ->object();
  rays(cheer, "rays", {.size = width + 340});
  sprite(cheer, "plate", "panel", {.size = Vec2(width + 76, size + 84), .at = {0, -10}});
  prizeRow(cheer, prizes, size, size + 6, {0, 0});
  sparkles(cheer, "sparkles", {.area = {width + 100, 200}, .count = 14});
  confetti(cheer, "confetti", {.count = 36});
  // 1.1 s on show and 0.35 s of leaving make 1.45 s, the moment the fade in `celebrateOn` ends.
  // Both places must keep using the same two constants.
  cheer.add<DestoryMe>(kCheerSeconds + kLeaveSeconds);
}

}  // namespace

Object& prizeIcon(Object& parent, std::string name, const Prize& prize, float size, Vec2 at) {
  Object& icon = parent.addChild(std::move(name), at);
  sprite(icon, "Sprite", prize.picture(), {.size = Vec2(size)});
  label(icon, "Label", fmt::format("x{}", prize.amount),
        {.style = kNumberText, .size = 8 + size * 0.2f, .at = {0, -size * 0.46f}});
  return icon;
}

void prizeRow(Object& parent, const Prizes& prizes, float size, float pitch, Vec2 at) {
  // Goes back half the row's span: three prizes at a pitch of 62 start 62 to the left of `at`.
  at.x -= pitch * static_cast<float>(prizes.size() - 1) / 2;
  for (const Prize& prize : prizes) {
    prizeIcon(parent, prize.picture(), prize, size, at);
    at.x += pitch;
  }
}

void celebrateOn(Event<const Prizes&>& paid, Object& panel) {
  paid.subscribe(panel, [&panel](const Prizes& prizes) {
    if (Object* earlier = panel.find("cheer")) {
      earlier->destroy();
    }
    Object& cheer =
        Template("cheer", [prizes](Object& made) { buildCheer(made, prizes); }).create(&panel);
    tween::scale(cheer.setScale(0.2f), 1, 0.4f).ease(Ease::OutBack);
    tween::moveLocal(cheer, {0, 110, 0}, kLeaveSeconds).ease(Ease::InQuad).delay(kCheerSeconds);
    tween::fade(cheer, 0, kLeaveSeconds).delay(kCheerSeconds);
    AudioPlayer::current->game_reward.play();
  });
}

Object& inputShield(Object& panel, int order) {
  return *screenCover(panel, "shield", {.shade = Color{}.withAlpha(0), .order = order});
}

}  // namespace quillby
