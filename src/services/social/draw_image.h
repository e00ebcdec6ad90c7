#pragma once

#include "platform/platform.h"

namespace quillby {

/// Shows the signed-in player's picture on a sprite, once in a run, and a default one until then.
class DrawImage : public Component {
 public:
  /// Any picture is shown this wide and high, before the sprite's own scale.
  static constexpr float kSide = 61;

  Ref<Sprite> rawPicTexture;
  std::string DogTexture;

  void onStart() override;
  void onUpdate() override;

 private:
  Vec3 scale{1};
};

}  // namespace quillby
