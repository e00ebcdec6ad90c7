/*
 * Decides which ad is shown and what follows it, across two ad services. An ad between scenes
 * keeps its target in `NextSceneName`, which is loaded at once if no ad is ready. A closed network
 * ad only sets a flag in its slot; `onUpdate` turns the flag into an event, and the handlers for
 * it take themselves off before they act.
 */
#include "services/ads/mobile_ads_manager.h"

#include "data/game_data.h"
#include "platform/outside/outside_screens.h"
#include "services/date_text.h"

namespace quillby {

MobileAdsManager::MobileAdsManager() : videoAds_(GameData::videoAdsRewardedVideoZoneId) {}

void MobileAdsManager::onCreate() {
  if (Instance && Instance.get() != this) {
    object().destroy();
    setEnabled(false);
    return;
  }
  Instance = this;
  object().keepAcrossScenes();
  logging::debug("{}", dateText(calendar::localSeconds()));
}

void MobileAdsManager::onStart() {
  HandleInitCompleteAction();
  InitVideoAds();
}

void MobileAdsManager::onUpdate() {
  if (std::exchange(interstitial.closed, false)) {
    InterstitialClosed.raise();
  }
  if (std::exchange(rewardedAd.closed, false)) {
    RewardAdClosed.raise();
  }
}

bool MobileAdsManager::hasStarted() const {
  // With the defaults, three days after 12/16/2020 7:00:00 PM gives a start at 12/19/2020 7:00:00
  // PM. A `today` that cannot be read counts as 0, which puts the start far in the past and so
  // holds nothing back.
  const std::int64_t from = parseDateText(today).value_or(0);
  return calendar::localSeconds() >= from + adsDelayTime * kSecondsPerDay;
}

bool MobileAdsManager::canPlayRewardedVideo() const {
  return isRewardedAdReady() || IsRewardedAdReady();
}

void MobileAdsManager::playRewardedVideo(Component& screen, std::function<void()> reward) {
  if (OutsideScreens::Instance->top() != nullptr) {
    return;
  }
  if (isRewardedAdReady()) {
    const auto completed = [screen = Ref(screen), reward](ShowCompletionState state) {
      if (screen && state == ShowCompletionState::COMPLETED) {
        reward();
      }
    };
    showPlacement(GameData::videoAdsRewardedVideoZoneId,
                  {[] {}, [] {}, completed, [](const auto&, const auto&) {}});
  } else if (IsRewardedAdReady()) {
    RewardAdClosed.subscribe(screen, [this, &screen, reward = std::move(reward)] {
      // Taken off first, or the next rewarded ad to close would pay this reward again.
      RewardAdClosed.unsubscribe(screen);
      reward();
    });
    ShowRewardedAd();
  }
}

void MobileAdsManager::ShowInterstitialAds(const std::string& nextScene) {
  NextSceneName = nextScene;
  if (IsInterstitialReady()) {
    InterstitialClosed.subscribe(*this, &MobileAdsManager::OnInterstitialClosed);
    interstitial.ad->show();
  } else if (isVideoDefaultAdReady()) {
    // Meant for a later call; the slot's lock turns the request down while an earlier one still
    // holds it.
    RequestInterstitial();
    ShowSpecialVideo(nextScene);
  } else if (IsRewardedAdReady()) {
    RewardAdClosed.subscribe(*this, &MobileAdsManager::OnRewardAdClosed);
    ShowRewardedAd();
  } else {
    if (hasStarted()) {
      RequestInterstitial();
    }
    loadNextScene();
  }
}

void MobileAdsManager::OnInterstitialClosed() {
  InterstitialClosed.unsubscribe(*this);
  loadNextScene();
}

void MobileAdsManager::OnRewardAdClosed() {
  RewardAdClosed.unsubscribe(*this);
  loadNextScene();
}

void MobileAdsManager::loadNextScene() const {
  if (!NextSceneName.empty()) {
    scenes::load(NextSceneName);
  }
}

}  // namespace quillby
