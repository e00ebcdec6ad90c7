#pragma once

#include "platform/platform.h"

namespace quillby {

class AdsControl;
class AudioPlayer;

/// The controller of the map: it chooses the panel that greets the player, opens and closes the
/// others, and answers the back key.
class PanelManager : public Component {
 public:
  /// The settings panel.
  Ref<Object> panelShow;
  Ref<AudioPlayer> audioPlayer;
  Ref<Object> heartPanel;
  Ref<Object> shieldLayer;
  Ref<Object> ratePanel;
  Ref<Object> panelDailyReward;
  Ref<Object> shopPanel;
  Ref<Label> topSnowNumber;
  Ref<Object> GoogleFriendsPanel;
  Ref<Object> GoogleServicePanel;
  /// The offer of coins for a video, which also pays them.
  Ref<AdsControl> ads;
  /// Every panel that the back key closes.
  std::vector<Ref<Object>> panel;
  /// Shown only while a rewarded video can be played.
  std::vector<Ref<Object>> videoAdsButton;

  void onStart() override;
  void onUpdate() override;
  void onAppPause(bool paused) override { Time::setScale(paused ? 0 : 1); }

  [[nodiscard]] bool isAnyPanelShown() const;
  void backLoadingScene();
  /// Opens the prompt, or closes it when it is up.
  void OpenRatePanel();
  void StartRate();
  void OpenHeartPanel();
  void CloseHeartPanel();
  void OpenShopPanel();
  void openPanelShow();
  void closePanelShow();
  void showGoogleFriendPanel();
  void closeGoogleFriendsPanel();
  void ShowPanelAds();
  void ClosePanelAds();
  void ShowRewardedAd();
  void UpdateAdsButton();
  void playButtonClickEffect();

 private:
  Routine RestartGameLoadedLevel();
};

}  // namespace quillby
