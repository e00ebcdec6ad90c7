#pragma once

#include "platform/platform.h"

namespace quillby {

class AudioPlayer;

enum class soundButtonType { FX_ON, FX_OFF, MUSIC_ON, MUSIC_OFF };

/// The board's own sound and music switches: two pairs of buttons, of each of which the one for the
/// present state is shown. It finds them below itself by name, and does nothing if any is missing.
class FXToggle : public Component {
 public:
  Ref<Object> FxOn;
  Ref<Object> FxOff;
  Ref<Object> MusicOn;
  Ref<Object> MusicOff;
  Ref<AudioPlayer> ap;
  bool isScriptBroken = false;
  /// Raised with the button that was clicked, once it has had its effect.
  Event<soundButtonType> switched;

  void onCreate() override { initMe(); }
  void initMe();
  void setDefaultOptions() const;
  void slaveClick(soundButtonType type);
};

/// One of the four buttons of an `FXToggle`.
class FXTracker : public Component {
 public:
  soundButtonType IamA = soundButtonType::FX_ON;
  Ref<FXToggle> myMaster;
  bool isScriptBroken = false;

  void onCreate() override;
  void onPointerClick() override;
};

}  // namespace quillby
