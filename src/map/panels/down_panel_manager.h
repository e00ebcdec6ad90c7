#pragma once

#include "platform/platform.h"

namespace quillby {

class AudioPlayer;

/// The map's bottom bar: the badges that tell what can be claimed, and the way back to the menu.
class DownPanelManager : public Component {
 public:
  /// The badges. The last two show their count on their child "bg/Label".
  Ref<Object> LuckySpinLbl;
  Ref<Object> SnowLbl;
  Ref<Object> CookieLbl;
  Ref<AudioPlayer> ap;

  void onStart() override;
  void onUpdate() override;
  void setLuckySpinLblText();
  void setSnowLblText();
  void setCookieLblText();
  void backLoadingScene();

 private:
  /// Shows the spin's badge for a day whose free spin is still open, also one that has just begun.
  void showFreeSpin();
  Routine loadBackScene();

  /// The day for which the spin's badge was last set.
  std::string badgeDay_;
};

}  // namespace quillby
