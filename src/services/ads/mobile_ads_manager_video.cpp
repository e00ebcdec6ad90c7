/*
 * Runs the video-ad service: starts it, loads a video for each of two placements and shows them. A
 * successful start leads to both loads, a finished load sets the placement's ready flag, and the
 * end of a show clears the flag and loads again. Each show passes through the `showPlacement` that
 * takes callbacks; the one that takes a listener only translates. For a video between scenes the
 * manager is its own listener.
 */
#include "data/game_data.h"
#include "data/settings.h"
#include "services/ads/mobile_ads_manager.h"

namespace quillby {
namespace {

constexpr const char* _videoAdUnitId = GameData::videoAdsVideoZoneId;
constexpr const char* _videoRewardAdUnitId = GameData::videoAdsRewardedVideoZoneId;

}  // namespace

void MobileAdsManager::InitVideoAds() {
  if (!Settings::current().videoAdsEnabled || videoAds_.isInitialised()) {
    return;
  }
  const auto done = [this] {
    logging::debug("The video-ad service is initialised");
    LoadVideoAd();
    LoadVideoRewardAd();
  };
  videoAds_.initialise(GameData::videoAdsId, done, [](const auto& error, const auto& message) {
    logging::warn("The video-ad service did not start: {} - {}", error, message);
  });
}

bool MobileAdsManager::isVideoDefaultAdReady() const {
  return hasStarted() && _DefaultAdReady;
}

bool MobileAdsManager::isRewardedAdReady() const {
  return hasStarted() && _RewardAdReady;
}

bool& MobileAdsManager::readyFlag(const std::string& placement) {
  // Whatever is not the plain video counts as the rewarded one, so a third placement would share
  // that flag.
  return placement == _videoAdUnitId ? _DefaultAdReady : _RewardAdReady;
}

void MobileAdsManager::LoadVideoAd() {
  loadPlacement(_videoAdUnitId);
}

void MobileAdsManager::LoadVideoRewardAd() {
  loadPlacement(_videoRewardAdUnitId);
}

void MobileAdsManager::loadPlacement(const std::string& placement) {
  const auto loaded = [this, placement] {
    logging::debug("Ad Loaded: {}", placement);
    readyFlag(placement) = true;
  };
  videoAds_.load(placement, loaded, [placement](const auto& error, const auto& message) {
    logging::debug("Error loading Ad Unit: {} - {} - {}", placement, error, message);
  });
}

void MobileAdsManager::ShowVideoDefaultAds(VideoAdsShowListener& listener) {
  showPlacement(_videoAdUnitId, listener);
}

void MobileAdsManager::ShowVideoRewardAds(VideoAdsShowListener& listener) {
  showPlacement(_videoRewardAdUnitId, listener);
}

void MobileAdsManager::showPlacement(const std::string& placement, VideoAdsShowListener& listener) {
  // Makes a callback out of a listener method, with the placement put first: `completed(state)`
  // becomes `OnVideoAdsShowComplete(placement, state)`, and `failed` passes on its error and
  // message. The `Ref` is tested before the bare reference is used, because the listener may be
  // gone by then. A listener that is not a component makes the cast throw.
  const auto tell = [screen = Ref(dynamic_cast<Component&>(listener)), &listener,
                     placement](auto method) {
    return [screen, &listener, placement, method](const auto&... details) {
      if (screen) {
        (listener.*method)(placement, details...);
      }
    };
  };
  showPlacement(placement, {.started = tell(&VideoAdsShowListener::OnVideoAdsShowStart),
                            .clicked = tell(&VideoAdsShowListener::OnVideoAdsShowClick),
                            .completed = tell(&VideoAdsShowListener::OnVideoAdsShowComplete),
                            .failed = tell(&VideoAdsShowListener::OnVideoAdsShowFailure)});
}

void MobileAdsManager::showPlacement(const std::string& placement,
                                     VideoAdService::ShowCallbacks callbacks) {
  // Done here and not by the screen, which may be gone before the video ends.
  const auto reload = [this, placement] {
    readyFlag(placement) = false;
    loadPlacement(placement);
  };
  // Called without a test, as `failed` is below, so a caller must fill both, if only with an empty
  // lambda as `playRewardedVideo` does for `failed`.
  callbacks.completed = [reload, next = callbacks.completed](ShowCompletionState state) {
    reload();
    next(state);
  };
  callbacks.failed = [reload, placement, next = callbacks.failed](const auto& error,
                                                                  const auto& message) {
    logging::debug("Error showing Ad Unit {}: {} - {}", placement, error, message);
    reload();
    next(error, message);
  };
  videoAds_.show(placement, callbacks);
}

void MobileAdsManager::ShowSpecialVideo(const std::string& nextScene) {
  NextSceneName = nextScene;
  if (!_DefaultAdReady) {
    loadNextScene();
    return;
  }
  // Set before the show begins, because it tells `OnVideoAdsShowComplete` that a scene change is
  // waiting.
  VideoAdsFinish = true;
  ShowVideoDefaultAds(*this);
}

void MobileAdsManager::OnVideoAdsShowComplete(const std::string& placement,
                                              ShowCompletionState /*state*/) {
  logging::debug("Ad completed: {}", placement);
  // The flag is cleared as it is read, so one video loads the scene once. The completion state
  // plays no part in it.
  if (std::exchange(VideoAdsFinish, false)) {
    loadNextScene();
  }
}

void MobileAdsManager::OnVideoAdsShowFailure(const std::string& /*placement*/,
                                             const std::string& /*error*/,
                                             const std::string& /*message*/) {
  VideoAdsFinish = false;
}

}  // namespace quillby
