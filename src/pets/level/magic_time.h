#pragma once

#include "data/audio_player.h"
#include "data/custom_animations.h"

namespace quillby {

/// The sound and the burst of magic in the middle of the screen, with which a pet arrives.
class MagicTime : public Component {
 public:
  Ref<CustomAnimations> animationScripte;

  void doMagicTime() const {
    AudioPlayer::current->game_petmagic.play();
    animationScripte->doAnim(animType::MAGICTIME, 0, 0);
  }
};

}  // namespace quillby
