#include "services/ads/ads_control.h"

#include "data/audio_player.h"
#include "data/game_data_manager.h"
#include "services/ads/mobile_ads_manager.h"

namespace quillby {
namespace {

constexpr float kNoticeSeconds = 2;

}  // namespace

void AdsControl::playVideo() {
  MobileAdsManager::Instance->playRewardedVideo(*this, [this] { grantReward(); });
}

void AdsControl::grantReward() {
  adsPanel->hide();
  adsPanel1->show();
  AudioPlayer::current->game_reward.play();
  start(CloseAdsPanel1(), "CloseAdsPanel1");
  GameDataManager::Instance->addConin_Count(kRewardCoins);
}

/// The notice that thanks the player for a watched video, then hides itself.
Routine AdsControl::CloseAdsPanel1() {
  co_await seconds(kNoticeSeconds);
  adsPanel1->hide();
}

}  // namespace quillby
