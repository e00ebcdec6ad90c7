#pragma once

#include "map/panels/star_widgets.h"

namespace quillby {

class AudioPlayer;

/// The last stop before a level: its number, its best stars and its goals, and the play button.
/// Openers store the selected level and set `Commondata::isGotoPlayPanel` first.
class PanelPlay : public Component, public StarRow {
 public:
  /// The scene's panel: "PanelPlay" under "UI Root".
  static PanelPlay& find();

  Ref<AudioPlayer> audioPlayer;
  Ref<Label> LevelNumber;
  /// The body, the dark backdrop and the bar with the share button.
  Ref<DialogMotion> bg2;
  Ref<Object> bg;
  Ref<DialogMotion> bgFaceBookBar;

  void onDisable() override;
  void setPanelLevelNum();
  void setPlayPanelStars();
  void PlayMoveIn();
  void PlayMoveOut();
  void PlayGame();
  void CLoseLayer();
  void ShareButton();
  void playButtonClickEffect();

 private:
  Routine loadLevel();
  Routine waitMoveOut();
};

}  // namespace quillby
