/*
 * Small helpers for the service panels: a click sound for buttons, a closable dialog for outside
 * screens, and animated pets.
 */
#include "scenes/services/parts.h"

#include "data/audio_player.h"
#include "platform/outside/outside_screens.h"

namespace quillby {

Button& withClick(const Ref<Button>& button) {
  return button->onClick([] {
    // Looked up at each click and not when wired, so a later player is used, and without one the
    // button is silent.
    if (const Ref<AudioPlayer> player = AudioPlayer::current) {
      player->button_click.play_withoutGM(player);
    }
  });
}

Object& outsideDialog(OutsideScreen& screen, widgets::DialogOptions options) {
  screen.object().add<DialogMotion>(DialogMotion::Style::Fade);
  // Overrides the caller's choice, because the close button is fetched and wired below.
  options.close = true;
  Object& dialog = *widgets::dialog(screen.object(), "dialog", options);
  dialog.show();
  withClick(widgets::closeButtonOf(dialog)).onClick(screen, &OutsideScreen::close);
  return dialog;
}

Ref<Animator> livelyPet(Object& parent, int pet, float scale, Vec2 at) {
  const auto figure = widgets::character(
      parent, "pet", {.rig = fmt::format("pet_{}", pet), .scale = scale, .at = at});
  figure->unscaled = true;
  return figure;
}

}  // namespace quillby
