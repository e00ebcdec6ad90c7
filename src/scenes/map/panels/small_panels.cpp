/*
 * Builds three small dialogs: the sound settings, the request for a rating and the news of a free
 * pet. The first two pass their buttons on to the `PanelManager`, while the third just hides
 * itself. The switches read their first state from `GameDataManager::Instance` and write back
 * through its setters, so that instance must exist before the settings are built.
 */
#include "scenes/map/panels/small_panels.h"

#include "data/game_data_manager.h"
#include "map/panels/panel_manager.h"
#include "scenes/kit/widgets.h"
#include "scenes/services/parts.h"

namespace quillby {
namespace {

using namespace widgets;

// Runs a switch as two buttons of which one is active at a time. While music is on, `pair.on`
// shows; its click calls `change` with false and then brings up `pair.off`.
void addSwitch(Object& panel, const char* name, const SwitchOptions& options, bool isOn,
               void (GameDataManager::*change)(bool)) {
  const Toggle pair = soundSwitch(panel, name, options);
  // Holds the pair by value, because clicks call this long after the function has returned.
  const auto show = [pair](bool on) {
    pair.on->object().setActive(on);
    pair.off->object().setActive(!on);
  };
  show(isOn);
  // `on` is the state that a click leads to, not the present one, so true goes to the button shown
  // while the switch is off.
  for (const bool on : {false, true}) {
    const Ref<Button> button = on ? pair.off : pair.on;
    button->onClick([=] {
      // The instance is looked up at the click, not kept from building time. The look then follows
      // the requested value without reading the record again.
      std::invoke(change, *GameDataManager::Instance, on);
      show(on);
    });
    withClick(button);
  }
}

}  // namespace

Ref<Object> buildSettingsPanel(Object& root, PanelManager& panels) {
  Object& panel = *dialog(
      root, "PanelSettings",
      {.title = "Settings", .ribbon = "ribbon_blue", .width = 360, .height = 290, .close = true});
  closeButtonOf(panel)->onClick(panels, &PanelManager::closePanelShow);
  // Read while building only. A setting changed elsewhere afterwards does not move the switches.
  const GlobalDataRecord& data = GameDataManager::Instance->data;
  sprite(panel, "well", "inset", {.size = Vec2(296, 156), .at = {0, 2}});
  addSwitch(panel, "music", {.icon = "icon_music", .caption = "Music", .at = {-68, 14}},
            data.isMusicOn, &GameDataManager::ChangeMusicState);
  addSwitch(panel, "sound", {.icon = "icon_sound", .caption = "Sound", .at = {68, 14}},
            data.isSoundOn, &GameDataManager::ChangeSoundState);
  button(panel, "done", {.text = "Done", .at = {0, -138}})
      ->onClick(panels, &PanelManager::closePanelShow);
  return panel;
}

Ref<Object> buildRatePanel(Object& root, PanelManager& panels) {
  Object& panel =
      *dialog(root, "PanelRate",
              {.title = "Having fun?", .height = 430, .close = true, .order = order::kSubPanel});
  closeButtonOf(panel)->onClick(panels, &PanelManager::OpenRatePanel);
  character(panel, "heroine", {.rig = "heroine", .scale = 0.74f, .at = {0, 8}});
  // Five stars along a shallow curve: x runs from -124 to 124, while y is -34 in the middle and
  // -14 at the ends. The turn grows with the distance, up to 14 either way.
  for (int i = -2; i <= 2; ++i) {
    const auto place = static_cast<float>(i);
    Object& star = sprite(panel, "star", "star",
                          {.size = Vec2(60), .at = {62 * place, -34 + 5 * place * place}})
                       ->object();
    star.rotation = 7 * place;
    // The last argument differs from star to star, from 1.3 to 1.9, so that they do not bob in
    // step.
    bob(star, 3, 1.6f + 0.15f * place);
  }
  label(panel, "text", "If you enjoy Quillby, a rating would make our day!",
        {.wrap = 320, .at = {0, -112}});
  button(panel, "later", {.text = "Later", .hue = Hue::Blue, .width = 150, .at = {-92, -206}})
      ->onClick(panels, &PanelManager::OpenRatePanel);
  // Carries two handlers, `StartRate` first. The second is the same call that "Later" and the
  // cross make.
  button(panel, "rate", {.text = "Rate", .width = 170, .at = {82, -206}})
      ->onClick(panels, &PanelManager::StartRate)
      .onClick(panels, &PanelManager::OpenRatePanel);
  return panel;
}

// `pet` must be a valid index into `GameData::PetName`. `level` goes into the text alone; nothing
// here checks whether it has been won.
Ref<Object> buildFreePetPanel(Object& root, std::string name, int pet, int level) {
  Object& panel = *dialog(root, std::move(name),
                          {.title = "A free pet!",
                           .ribbon = "ribbon_gold",
                           .height = 430,
                           .rays = true,
                           .order = order::kSubPanel,
                           .at = {0, 30}});
  rays(panel, "glow", {.size = 290, .at = {0, 50}});
  livelyPet(panel, pet, 0.95f, {0, -44});
  sparkles(panel, "sparkles", {.area = {280, 180}, .at = {0, 55}});
  label(
      panel, "text",
      fmt::format("Win level {} and {} will join you for free!", level, GameData::PetName.at(pet)),
      {.size = 22, .wrap = 320, .at = {0, -110}});
  // Hides the dialog without destroying it, so the returned reference can be used to show it
  // again.
  withClick(button(panel, "ok", {.text = "Great!", .at = {0, -206}})).onClick(panel, &Object::hide);
  return panel;
}

}  // namespace quillby
