#pragma once

#include "platform/platform.h"

namespace quillby {

/// The panel that offers coins for watching a rewarded video, and pays them.
class AdsControl : public Component {
 public:
  static constexpr int kRewardCoins = 200;

  /// The offer, and the notice that follows the reward. This component sits on neither.
  Ref<Object> adsPanel;
  Ref<Object> adsPanel1;

  void ShowVideoPanel() { adsPanel->show(); }
  void CloseAdsPanel() { adsPanel->hide(); }
  void playVideo();

 private:
  void grantReward();
  Routine CloseAdsPanel1();
};

}  // namespace quillby
