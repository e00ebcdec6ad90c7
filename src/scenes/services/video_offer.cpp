/*
 * Builds the offer of coins for a video and the notice that follows it, both worked by one
 * `AdsControl`. The watch button starts the video; when the reward is granted, the control hides
 * the offer, adds the coins and shows the notice for two seconds. The control is returned, so the
 * caller can open the offer with it.
 */
#include "scenes/services/video_offer.h"

#include "scenes/services/parts.h"
#include "services/ads/ads_control.h"

namespace quillby {

using namespace widgets;

AdsControl& buildVideoOffer(Object& root) {
  auto& control = root.addChild("AdsControl").add<AdsControl>();
  // Both panels print the amount that the control pays: with `kRewardCoins` at 200 the text is
  // "+200".
  const std::string coins = fmt::format("+{}", AdsControl::kRewardCoins);

  Object& offer =
      *dialog(root, "PanelAds", {.title = "Free coins", .close = true, .order = order::kSubPanel});
  control.adsPanel = offer;
  Object& terms = offer.addChild("PanelEarnmoves");
  sprite(terms, "well", "inset", {.size = Vec2(340, 190), .at = {0, 54}});
  bob(sprite(terms, "video", "video_reward", {.at = {-76, 54}})->object(), 4);
  sprite(terms, "coins", "coins_2", {.at = {84, 78}});
  label(terms, "amount", coins, {.style = kScoreText, .at = {84, 0}});
  label(terms, "text", "Watch a short tip from your pets and the coins are yours.",
        {.wrap = 320, .at = {0, -98}});
  withClick(button(terms, "watch", {.text = "Watch", .icon = "icon_video", .at = {0, -200}}))
      .onClick(control, &AdsControl::playVideo);
  withClick(closeButtonOf(offer)).onClick(control, &AdsControl::CloseAdsPanel);

  // Asks for no close button, since the control hides it after its two seconds.
  Object& notice = *dialog(root, "PanelAdsReward",
                           {.title = "Thank you!",
                            .ribbon = "ribbon_gold",
                            .width = 340,
                            .height = 300,
                            .rays = true,
                            .order = order::kNotice});
  control.adsPanel1 = notice;
  pulse(sprite(notice, "coins", "coins_3", {.scale = 1.2f, .at = {0, 20}})->object());
  label(notice, "amount", coins, {.style = kScoreText, .at = {0, -82}});
  confetti(notice, "confetti");
  return control;
}

}  // namespace quillby
