/*
 * Loads, shows and replaces the ad network's banners and full-screen ads. Each full-screen kind
 * has a slot with one ad and a lock that limits how soon the ad may be replaced. When an ad
 * closes, the slot frees its lock, asks for the next ad and leaves a flag for `onUpdate`.
 * Full-screen ads are requested even before the start date but do not count as ready until then,
 * while banners are not requested before it at all.
 */
#include "data/settings.h"
#include "services/ads/mobile_ads_manager.h"

namespace quillby {
namespace {

constexpr float kInterstitialLockSeconds = 300;
constexpr float kRewardedLockSeconds = 600;

/// The id to ask the network for. Without one the load fails, as it should while the network is
/// switched off.
std::string unit(const std::string& id) {
  const Settings& settings = Settings::current();
  return settings.adNetworkEnabled && !settings.AppId.empty() ? id : std::string();
}

}  // namespace

void MobileAdsManager::HandleInitCompleteAction() {
  RequestBannerTop();
  RequestBannerDown();
  RequestInterstitial();
  RequestRewardedAd();
}

bool MobileAdsManager::IsInterstitialReady() const {
  return hasStarted() && interstitial.ad && interstitial.ad->isLoaded();
}

bool MobileAdsManager::IsRewardedAdReady() const {
  return hasStarted() && rewardedAd.ad && rewardedAd.ad->isLoaded();
}

void MobileAdsManager::ShowBannerAds(TextAnchor anchor) {
  if (anchor != TextAnchor::LowerCenter && anchor != TextAnchor::UpperCenter) {
    return;
  }
  Banner& banner = anchor == TextAnchor::LowerCenter ? bannerViewDown : bannerViewTop;
  // Remembered even if no view can be made yet: the load's callback reads it, so a banner asked
  // for meanwhile appears once loaded, and one hidden meanwhile stays hidden.
  banner.wanted = true;
  if (banner.view) {
    banner.view->setShown(true);
  } else {
    requestBanner(banner);
  }
}

void MobileAdsManager::HideBannerAds() {
  for (Banner* banner : {&bannerViewTop, &bannerViewDown}) {
    banner->wanted = false;
    if (banner->view) {
      banner->view->setShown(false);
    }
  }
}

void MobileAdsManager::DestroyBanner() {
  bannerViewTop.view.reset();
  bannerViewDown.view.reset();
}

void MobileAdsManager::RequestBannerTop() {
  requestBanner(bannerViewTop);
}

void MobileAdsManager::RequestBannerDown() {
  requestBanner(bannerViewDown);
}

void MobileAdsManager::requestBanner(Banner& banner) {
  if (!hasStarted()) {
    return;
  }
  logging::debug("RequestBanner{}", banner.side);
  banner.view = std::make_unique<BannerView>(unit(Settings::current().BannerId), banner.position);
  banner.view->load([&banner] {
    banner.view->setShown(banner.wanted);
    logging::debug("HandleAdLoaded {} event received", banner.side);
  });
}

// A lock taken at 10 s with a limit of 300 refuses a request at 200 s, since 190 < 300, and gives
// way at 310 s. A successful load does not release it, so a loaded ad is not thrown away by
// another request within that time either.
bool MobileAdsManager::Slot::lock(float limit) {
  // Replacing an ad that is on screen would lose its close, which somebody may be waiting for.
  if ((lockedAt && Time::now() - *lockedAt < limit) || (ad && ad->isShowing())) {
    return false;
  }
  lockedAt = Time::now();
  return true;
}

void MobileAdsManager::RequestInterstitial() {
  if (!interstitial.lock(kInterstitialLockSeconds)) {
    logging::debug("Interstitial Is Loading");
    return;
  }
  logging::debug("RequestInterstitial");
  // Serves a failed show as well, so that a scene change waiting for `InterstitialClosed` goes
  // ahead either way.
  const auto closed = [this] {
    logging::debug("HandleInterstitialClosed event received");
    // Released first, or the request below would be refused until the old lock ran out.
    interstitial.lockedAt.reset();
    RequestInterstitial();
    interstitial.closed = true;
  };
  interstitial.ad = std::make_unique<NetworkAd>(
      NetworkAd::Kind::Interstitial, unit(Settings::current().InterstitalId),
      NetworkAd::Callbacks{
          .loaded = [] { logging::debug("HandleInterstitialLoaded event received"); },
          .failedToLoad = [this] { interstitial.lockedAt.reset(); },
          .failedToShow = [closed](const std::string&) { closed(); },
          .closed = closed});
  interstitial.ad->load();
}

void MobileAdsManager::RequestRewardedAd() {
  if (!rewardedAd.lock(kRewardedLockSeconds)) {
    logging::debug("RewardedAd Is Loading");
    return;
  }
  logging::debug("RequestRewardedAd");
  const auto failedToShow = [this](const std::string& message) {
    logging::debug("HandleRewardedAdFailedToShow event received with message: {}", message);
    // A waiting handler may pay a reward on `RewardAdClosed`, so it is dropped here unpaid and not
    // left to run when a later ad closes.
    RewardAdClosed.clear();
  };
  const auto earnedReward = [](int amount, const std::string& type) {
    logging::debug("HandleRewardedAdRewarded event received for {} {}", amount, type);
  };
  const auto closed = [this] {
    logging::debug("HandleRewardedAdClosed event received");
    rewardedAd.lockedAt.reset();
    RequestRewardedAd();
    rewardedAd.closed = true;
  };
  rewardedAd.ad = std::make_unique<NetworkAd>(
      NetworkAd::Kind::Rewarded, unit(Settings::current().RewardAdId),
      NetworkAd::Callbacks{
          .loaded = [] { logging::debug("HandleRewardedAdLoaded event received"); },
          .opening = [] { logging::debug("HandleRewardedAdOpening event received"); },
          .failedToShow = failedToShow,
          .earnedReward = earnedReward,
          .closed = closed});
  rewardedAd.ad->load();
}

void MobileAdsManager::ShowRewardedAd() {
  // Looks only at the load. The start date is for the caller to check, through
  // `IsRewardedAdReady`.
  if (rewardedAd.ad && rewardedAd.ad->isLoaded()) {
    rewardedAd.ad->show();
  } else {
    logging::debug("Rewarded ad is not ready yet");
  }
}

}  // namespace quillby
