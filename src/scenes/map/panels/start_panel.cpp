/*
 * Builds the page that opens before a level, with its number, stars, goals and Play button, and
 * connects them to `PanelPlay`. The parts are handed over through fields of `PanelPlay`,
 * `StarsManager` and `TargetManager`; the level number and the goal counts start out empty. The
 * body and the share bar have separate motions.
 */
#include "scenes/map/panels/start_panel.h"

#include "data/audio_player.h"
#include "map/panels/panel_play.h"
#include "map/panels/target_manager.h"
#include "scenes/kit/widgets.h"

namespace quillby {
namespace {

using namespace widgets;

constexpr Vec2 kSize{400, 410};

void addStars(Object& body, PanelPlay& play) {
  // Returns the won star, not the socket beneath it, so hiding the result uncovers the empty one.
  // As a child it also takes over the socket's turn.
  const auto star = [&](const char* name, float size, float turn, Vec2 at) -> Object& {
    Object& socket = sprite(body, name, "star_empty", {.size = Vec2(size), .at = at})->object();
    socket.rotation = turn;
    return sprite(socket, "won", "star", {.size = Vec2(size)})->object();
  };
  play.stars_1 = star("star1", 96, 14, {-100, 84});
  play.stars_3 = star("star3", 96, -14, {100, 84});
  // Made after its smaller neighbours, whose inner edges it overlaps: it reaches out to 59, and
  // they begin at about 52.
  play.stars_2 = star("star2", 118, 0, {0, 104});
  // Copies just the part that both classes share, the `StarRow`. It must come after the three
  // assignments above, or the manager would receive a row without stars.
  static_cast<StarRow&>(body.add<StarsManager>()) = static_cast<const StarRow&>(play);
}

void addGoals(Object& body) {
  constexpr float kSpan = 320;
  Object& well = sprite(body, "goals", "inset", {.size = Vec2(340, 126), .at = {0, -68}})->object();
  auto& preview = well.add<TargetManager>();
  sprite(well, "sign", "sign", {.size = Vec2(230, 64), .scale = 0.66f, .at = {0, 66}});
  preview.TargetName =
      localisedLabel(well, "heading", "TARGET", {.style = kNumberText, .size = 22, .at = {0, 68}});
  for (int i = 0; i < TargetManager::kSlots; ++i) {
    // Spreads the slots evenly from -160 to 160; five of them would stand 80 apart. It needs at
    // least two slots, as the divisor is one less than their number.
    const float x = kSpan * (static_cast<float>(i) / (TargetManager::kSlots - 1) - 0.5f);
    Object& slot = well.addChild(fmt::format("slot{}", i), {x, 0});
    sprite(slot, i == 0 ? "bg" : fmt::format("bg {}", i), "goal_0",
           {.size = Vec2(62), .at = {0, 8}});
    preview.TargetGroup.at(i) = slot;
    preview.TargetTypeUILable.at(i) =
        label(slot, "count", "", {.size = 22, .fit = {72, 0}, .at = {0, -40}});
  }
}

}  // namespace

Ref<Object> buildStartPanel(Object& root) {
  Object& panel = *screenCover(root, "PanelPlay", {.order = order::kPanel - 5});
  auto& play = panel.add<PanelPlay>();
  play.audioPlayer = AudioPlayer::current;
  play.bg = panel.child("veil");

  Object& body = panel.addChild("body", {0, 40});
  play.bg2 = body.add<DialogMotion>();
  sprite(body, "frame", "panel", {.size = kSize});
  const auto title = ribbon(body, "ribbon", "Level", {.width = 440, .at = {0, kSize.y / 2 - 4}});
  // The word and the number meet a little to the right of the middle.
  play.LevelNumber = label(body.child("ribbon"), "number", "",
                           {.style = title->style, .align = Align::Left, .at = {30, 9}});
  // The word now ends at 20 and the number begins at 30, so the gap stays the same however many
  // digits follow.
  title->style.align = Align::Right;
  title->object().place({20, 9});
  addStars(body, play);
  addGoals(body);
  character(body, "heroine", {.rig = "heroine", .scale = 0.62f, .at = {-170, -270}});

  // The height comes to -197, just 8 above the frame's lower edge at -205, so the button hangs
  // half out of the frame.
  const auto go = button(body, "play",
                         {.text = "Play", .width = 210, .height = 74, .at = {0, -kSize.y / 2 + 8}});
  go->onClick(play, &PanelPlay::PlayGame);
  pulse(go->object(), 0.05f);
  pictureButton(body, "close", "button_close", Vec2(56), kSize / 2.f - Vec2(10, 8))
      ->onClick(play, &PanelPlay::CLoseLayer);

  // Hangs on the panel and not on the body, so that its own pop is not mixed with the body's
  // motion.
  Object& bar = panel.addChild("bar", {166, -158});
  play.bgFaceBookBar = bar.add<DialogMotion>(DialogMotion::Style::Pop, 0.2f);
  roundButton(bar, "share", {.icon = "icon_share", .hue = Hue::Blue, .size = 58})
      ->onClick(play, &PanelPlay::ShareButton);
  return panel;
}

}  // namespace quillby
