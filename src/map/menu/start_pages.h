#pragma once

#include "platform/platform.h"

// Plain ways into a scene, for development. Only the first-scene setting leads to them.
namespace quillby {

class AudioPlayer;

/// A page whose button opens the flat map, and whose back key quits without asking.
class StartPage : public Component {
 public:
  Ref<AudioPlayer> Audioplayer;

  void onStart() override;
  void onUpdate() override;
  void startButtonClick();
};

/// Loads a scene when its object is clicked.
class LoadThisLevel : public Component {
 public:
  std::string sceneName = "SceneNameHere";

  void onPointerClick() override { scenes::load(sceneName); }
};

/// A button that shows its own name, and loads the scene of that name.
class testLevelSelect : public Component {
 public:
  Ref<Label> levelLabel;

  void onStart() override { levelLabel->text = object().name; }
  void levelButtonclick() { scenes::load(object().name); }
};

}  // namespace quillby
