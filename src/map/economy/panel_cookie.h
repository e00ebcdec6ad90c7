#pragma once

#include "platform/platform.h"

namespace quillby {

class AudioPlayer;
class DownPanelManager;

/// The shell of the daily missions' panel, which opens and closes it.
class PanelCookie : public Component {
 public:
  Ref<ScrollView> scrollView;
  /// Plays "CookieMoveIn" and "CookieMoveOut".
  Ref<Animator> animator;
  Ref<AudioPlayer> ap;
  Ref<DownPanelManager> downManage;

  void onDisable() override;

  void CookiePanelShow();
  void CLoseLayer();

 private:
  Routine MoveOut();
};

}  // namespace quillby
