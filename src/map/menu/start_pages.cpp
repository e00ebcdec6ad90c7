/*
 * Clicks and loads the level scene on the button, and ends the program on the back key; the audio
 * player must sit on the page's own object, where the start step looks for it.
 */
#include "map/menu/start_pages.h"

#include "data/audio_player.h"
#include "platform/engine.h"

namespace quillby {

void StartPage::onStart() {
  Audioplayer = object().require<AudioPlayer>();
}

void StartPage::onUpdate() {
  if (Input::backPressed()) {
    Engine::current().quit();
  }
}

void StartPage::startButtonClick() {
  Audioplayer->button_click_ok.play_withoutGM(Audioplayer);
  scenes::load("LevelScene");
}

}  // namespace quillby
