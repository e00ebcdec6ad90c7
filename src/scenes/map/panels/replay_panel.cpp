/*
 * Builds the page for winning missing stars and fills the fields through which `PanelSnow` works
 * it. Level buttons and dots are handed over as templates, together with the containers meant for
 * them, so none is created here. The sockets, the hint and the "all done" cover are laid out at
 * once.
 */
#include "scenes/map/panels/replay_panel.h"

#include "data/audio_player.h"
#include "map/economy/panel_snow.h"
#include "scenes/kit/widgets.h"

namespace quillby {
namespace {

using namespace widgets;

// The template keeps its own copy of the shield reference, because a button is built only when the
// template is used, after this function has returned.
Template levelButton(Ref<Object> shield) {
  return {"level", [shield](Object& level) {
            sprite(level, "face", "round_green", {.size = Vec2(80)});
            label(level, "Label", "",
                  {.style = kTitleText,
                   .size = 28,
                   .outlineColor = rgb(0x1a5c10),
                   .fit = {58, 0},
                   .at = {0, 5}});
            // The mark's picture lies above its place, across the button's lower edge.
            for (const auto& [name, x] : {std::pair("snow1", -16), std::pair("snow2", 16)}) {
              sprite(level.addChild(name, {x, -43}), "star", "star",
                     {.size = Vec2(34), .at = {0, 10}});
            }
            auto& choice = level.add<SnowLevelButtonSprite>();
            choice.shieldLayer = shield;
            // The handler refers to the component directly, which works because the button and the
            // component sit on the same object.
            clickable(level, Vec2(84))->onClick([&choice] {
              AudioPlayer::current->button_click.play();
              choice.snowLevelBtnClk();
            });
          }};
}

}  // namespace

Ref<PanelSnow> buildReplayPanel(Object& root) {
  Object& panel = *dialog(root, "PanelSnow",
                          {.title = "Collect Stars",
                           .ribbon = "ribbon_blue",
                           .width = 468,
                           .height = 530,
                           .close = true,
                           .order = order::kPanel - 60});
  auto& replay = panel.add<PanelSnow>();
  replay.ap = AudioPlayer::current;
  replay.shieldLayer = panel.child("veil");
  // Has to follow the assignment of `shieldLayer`: the reference is copied into the template here,
  // and a shield set later would not reach the buttons.
  replay.snowLevel = levelButton(replay.shieldLayer);
  replay.di = Template("di", [](Object& dot) { dot.add<Sprite>("dot"); });

  label(panel, "text", "Stars still to win", {.size = 22, .align = Align::Right, .at = {42, 180}});
  replay.snowNum = counter(panel, "open", {.icon = "star", .width = 104, .at = {114, 180}});
  const Vec2 window{424, 318};
  Object& well = sprite(panel, "well", "inset", {.size = window, .at = {0, -16}})->object();
  well.add<ClipArea>(window);
  Object& grid = well.addChild("centred", {7.5f, 4});
  // The sockets hang on the grid and not on "levels", so moving or emptying `btnPanel` leaves them
  // in place, and a page with few levels still shows its free places.
  for (int slot = 0; slot < PanelSnow::kButtonsPerPage; ++slot) {
    sprite(grid, "socket", "round_cream",
           {.size = Vec2(68),
            .color = palette::kWood.withAlpha(0.16f),
            .at = PanelSnow::slotPlace(slot)});
  }
  replay.btnPanel = grid.addChild("levels");
  Object& dots = panel.addChild("footer", {0, -32}).addChild("dots");
  replay.dots = dots;
  replay.swipeHint =
      label(panel, "hint", "Swipe for more levels", {.style = kCaptionText, .at = {0, -219}})
          ->object();

  // Shares the well with the grid and is added after it. Its cover has the full size of the
  // window, so that it hides the sockets and buttons rather than lying among them.
  Object& done = well.addChild("allDone");
  replay.allDone = done;
  sprite(done, "cover", "inset", {.size = window});
  rays(done, "rays", {.size = 260, .at = {0, 30}});
  sprite(done, "chest", "chest_open", {.at = {0, 30}});
  label(done, "text", "Every star is yours!", {.style = kHeadingText, .at = {0, -100}});
  closeButtonOf(panel)->onClick(replay, &PanelSnow::CloseLayer);
  return replay;
}

}  // namespace quillby
