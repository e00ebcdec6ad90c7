#pragma once

#include "data/audio_player.h"

namespace quillby {

/// Plays a sound that may be asked for again at once. Its cool-down would never end in a pause.
inline void playClick(AudioPlayer::customAudio& sound) {
  sound.play();
  sound.canPlay = true;
}

}  // namespace quillby
