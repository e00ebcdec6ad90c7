#pragma once

#include "platform/outside/ad_network.h"
#include "platform/outside/video_ad_service.h"
#include "platform/platform.h"
#include "services/ads/video_ads_show_listener.h"

namespace quillby {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

/// The one ad manager of the run. It keeps the ads of the ad network and of the video-ad service
/// loaded, tells whether one can be shown, shows it and reports its end. It grants no reward
/// itself, and holds all ads back until a start date has passed.
class MobileAdsManager : public Component, public VideoAdsShowListener {
 public:
  static inline Ref<MobileAdsManager> Instance;

  MobileAdsManager();

  /// Raised in the frame after a network ad closed. An interstitial that fails to show counts as
  /// closed; a rewarded ad that fails to show drops the handlers that waited for it.
  Event<> InterstitialClosed;
  Event<> RewardAdClosed;

  /// Ads start `adsDelayTime` days after this local time.
  std::string today = "12/16/2020 7:00:00 PM";
  int adsDelayTime = 3;
  /// The placements "video" and "rewardedVideo" are loaded.
  bool _DefaultAdReady = false;
  bool _RewardAdReady = false;

  /// Either service has a rewarded video: screens show their video button while this holds.
  [[nodiscard]] bool canPlayRewardedVideo() const;
  /// The whole road of a rewarded video: the video-ad service's if it is ready, which pays when it
  /// was watched to its end; else the network's, which pays when it is closed; else nothing.
  /// `reward` is called at most once, and not if `screen` is gone.
  void playRewardedVideo(Component& screen, std::function<void()> reward);

  // The ad network.
  [[nodiscard]] bool IsInterstitialReady() const;
  [[nodiscard]] bool IsRewardedAdReady() const;
  /// Only `UpperCenter` and `LowerCenter` have a banner.
  void ShowBannerAds(TextAnchor anchor);
  void HideBannerAds();
  void DestroyBanner();
  /// Shows whichever full-screen ad is ready, and then loads `nextScene` unless it is empty.
  void ShowInterstitialAds(const std::string& nextScene = {});
  void ShowRewardedAd();
  void RequestBannerTop();
  void RequestBannerDown();
  void RequestInterstitial();
  void RequestRewardedAd();

  // The video-ad service. A listener is a component, and is not called once it is gone.
  [[nodiscard]] bool isVideoDefaultAdReady() const;
  [[nodiscard]] bool isRewardedAdReady() const;
  void ShowVideoDefaultAds(VideoAdsShowListener& listener);
  void ShowVideoRewardAds(VideoAdsShowListener& listener);
  void ShowSpecialVideo(const std::string& nextScene);
  void LoadVideoAd();
  void LoadVideoRewardAd();

  void onCreate() override;
  void onStart() override;
  void onUpdate() override;
  void OnVideoAdsShowComplete(const std::string& placement, ShowCompletionState state) override;
  void OnVideoAdsShowFailure(const std::string& placement, const std::string& error,
                             const std::string& message) override;

 private:
  struct Banner {
    BannerView::Position position;
    const char* side;
    std::unique_ptr<BannerView> view{};
    bool wanted = false;
  };

  /// One kind of the network's full-screen ads.
  struct Slot {
    std::unique_ptr<NetworkAd> ad;
    /// When the pending load began; unset while none holds the lock.
    std::optional<float> lockedAt;
    bool closed = false;

    /// Takes the lock, unless it was taken less than `limit` seconds ago or the ad is on screen.
    bool lock(float limit);
  };

  [[nodiscard]] bool hasStarted() const;
  void HandleInitCompleteAction();
  void requestBanner(Banner& banner);
  void OnInterstitialClosed();
  void OnRewardAdClosed();
  void loadNextScene() const;

  void InitVideoAds();
  bool& readyFlag(const std::string& placement);
  void loadPlacement(const std::string& placement);
  void showPlacement(const std::string& placement, VideoAdService::ShowCallbacks callbacks);
  void showPlacement(const std::string& placement, VideoAdsShowListener& listener);

  Banner bannerViewTop{BannerView::Position::Top, "Top"};
  Banner bannerViewDown{BannerView::Position::Bottom, "Down"};
  Slot interstitial;
  Slot rewardedAd;
  VideoAdService videoAds_;
  std::string NextSceneName;
  /// The manager's own video is running, and `NextSceneName` follows it.
  bool VideoAdsFinish = false;
};

}  // namespace quillby
