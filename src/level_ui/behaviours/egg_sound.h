#pragma once

#include "data/audio_player.h"

namespace quillby {

/// The noises of an egg, for the events of its animation.
class EggSound : public Component {
 public:
  Ref<AudioPlayer> ap;

  void PlayEggSleep() { ap->egg_sleep.play_withoutGM(ap); }
  void PlayEggShake() { ap->egg_shake.play_withoutGM(ap); }
};

}  // namespace quillby
