#pragma once

#include "platform/platform.h"

namespace quillby {

class GameUIManager;

/// Slides the board into place when the level opens, and then starts the game.
class MoveMe : public Component {
 public:
  static constexpr Vec3 kRestPosition{0, -3, 0};

  Ref<GameUIManager> gum;

  void onStart() override;

 private:
  Routine MovePanel();
  void onCompelet();
};

}  // namespace quillby
