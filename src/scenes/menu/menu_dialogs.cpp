/*
 * Builds the two question dialogs of the start menu under the interface root and wires their
 * buttons to MainButton. The exit dialog is handed over through fields of the menu. The reset
 * dialog is returned instead, so that the caller can show it, and it also joins the menu's list of
 * popups.
 */
#include "scenes/menu/menu_dialogs.h"

#include "data/audio_player.h"
#include "map/menu/main_button.h"
#include "scenes/kit/widgets.h"
#include "scenes/services/exit_banners.h"
#include "services/promotion/exit_random_animation.h"

namespace quillby {

using namespace widgets;

void buildExitPanel(Object& root, MainButton& menu) {
  Object& panel = *dialog(root, "ExitPanel", {.title = "Leaving already?"});
  menu.ExitPanel = panel;
  menu.radomAnimation = addExitBanners(panel);
  label(panel, "text", "Your garden will be waiting for you.", {.size = 18, .at = {0, -130}});
  button(panel, "quit", {.text = "Quit", .hue = Hue::Pink, .width = 160, .at = {-88, -196}})
      ->onClick(menu, &MainButton::QuitGame);
  button(panel, "stay", {.text = "Stay", .width = 160, .at = {88, -196}})
      ->onClick(menu, &MainButton::ExitNo);
}

Object& buildResetPanel(Object& root, MainButton& menu) {
  Object& panel = *dialog(root, "ResetPanel", {.title = "Start over?"});
  sprite(panel, "well", "inset", {.size = Vec2(320, 180), .at = {0, 56}});
  pulse(sprite(panel, "heart", "heart_big_sad", {.at = {0, 56}})->object());
  label(panel, "text", "All your levels, stars, coins, boosters and pets will be erased for good.",
        {.size = 19, .wrap = 330, .at = {0, -92}});
  // Shared by the Keep button and the popups entry, so both ways out play the click and hide the
  // dialog. The panel is captured by reference and must outlive both copies of this closure.
  const auto keep = [&panel] {
    AudioPlayer::current->button_click.play();
    panel.hide();
  };
  button(panel, "erase", {.text = "Erase", .hue = Hue::Pink, .width = 160, .at = {-88, -196}})
      ->onClick(menu, &MainButton::CleanAllData);
  button(panel, "keep", {.text = "Keep", .width = 160, .at = {88, -196}})->onClick(keep);
  menu.popups.push_back({panel, keep});
  return panel;
}

}  // namespace quillby
