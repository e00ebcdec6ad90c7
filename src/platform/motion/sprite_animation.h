#pragma once

#include <string>
#include <vector>

#include "platform/render/sprite.h"

namespace quillby {

/// Steps the `Sprite` of its object through the pictures whose names begin with a prefix.
class SpriteAnimation : public Component {
 public:
  /// Shows the first frame of the new set. A prefix without pictures is logged as a failure.
  void setPrefix(std::string prefix);
  [[nodiscard]] const std::string& prefix() const { return prefix_; }
  /// Plays from the first frame.
  void play();
  [[nodiscard]] bool isPlaying() const { return playing_; }

  /// The sprite to step, when it is on another object.
  Ref<Sprite> target;
  float framesPerSecond = 12;
  bool loop = false;

  void onUpdate() override;

 private:
  [[nodiscard]] Sprite& sprite() const { return target ? *target : object().require<Sprite>(); }

  std::string prefix_;
  std::vector<const Picture*> frames_;
  float time_ = 0;
  bool playing_ = false;
};

}  // namespace quillby
