/*
 * Moves a level's dialogs and pause bar in and out with their sounds, and uses a flag for each bar
 * so that closing it twice has no effect.
 */
#include "level_ui/dialog_animation.h"

#include "data/audio_player.h"
#include "level_ui/game_ui_manager.h"

namespace quillby {

void GEAControlr::showWinDialog(int stars) {
  DialogWin->moveIn();
  AudioPlayer::current->panel_up.play();
  // `stars` may be 3 at most, as `at` throws beyond that. The particle systems are started right
  // away; the star objects follow after 1, 1.5 and 2 seconds.
  for (int i = 0; i < stars; ++i) {
    star_par.at(i)->play();
    start(playStarMuisc(i));
  }
}

Routine GEAControlr::playStarMuisc(int index) {
  co_await seconds(starDelay(index));
  Star_on.at(index)->show();
  AudioPlayer::current->transitionsStar.play();
}

void GEAControlr::showLoseDialog() {
  AudioPlayer::current->panel_up.play();
  DialogLose->moveIn();
}

void GEAControlr::hideAllGUI() {
  if (!std::exchange(m_BottomLeft_IsOn, false)) {
    return;
  }
  AudioPlayer::current->panel_down.play();
  Time::setScale(1);
  PanelBG->hide();
  object().require<GameUIManager>().changePauseButtons();
}

void GEAControlrLevel::ToggleBottomLeft() {
  AudioPlayer::current->panel_up.play();
  if (m_BottomLeft_IsOn) {
    hideAllGUI();
  } else {
    m_BottomLeft_IsOn = true;
    PauseButtons->moveIn();
  }
}

void GEAControlrLevel::hideAllGUI() {
  // Clears the flag and tests its old value in one step.
  if (std::exchange(m_BottomLeft_IsOn, false)) {
    PauseButtons->moveOut();
  }
}

}  // namespace quillby
