/*
 * Plays the sound and the effect that each kind passed to its constructor.
 */
#include "types/panels/obstacle_panel.h"

#include "types/kind_support.h"

namespace quillby {

void ObstaclePanel::playAudioVisuals(BoardPanel& bp) {
  (kinds::audio().*sound_).play();
  kinds::showEffect(effect_, bp.master->arrayRef);
  gm().unsettle();
}

}  // namespace quillby
