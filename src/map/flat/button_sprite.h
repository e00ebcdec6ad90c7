#pragma once

#include "platform/platform.h"

namespace quillby {

class AudioPlayer;

/// A level's button on the flat map, named after its level. Its children are "Background", "Label"
/// and "Bg", which holds the stars.
class ButtonSprite : public Component {
 public:
  Ref<AudioPlayer> audioPlayer;
  /// The pictures of an open and of a locked level.
  std::string fullbg;
  std::string emptybg;
  /// The effect of a tap.
  Template click;

  void onCreate() override;
  void openPlayPanel();
  void playButtonClickEffect();

 private:
  [[nodiscard]] bool isLocked() const;
  Routine MoveIn();
};

/// Gives the buttons of the passed levels their look. It sits on their parent.
class MapBubbtonTextureChange : public Component {
 public:
  std::string button_sprite_normal;

  void onStart() override;
};

}  // namespace quillby
