/*
 * Builds the ad test dialog, whose buttons call the shared ads manager directly or go through the
 * AdsTest component on the panel. Both MobileAdsManager::Instance and
 * CrossPromoController::Instance have to exist before it is built.
 */
#include "scenes/services/ads_test_page.h"

#include "scenes/services/parts.h"
#include "services/ads/mobile_ads_manager.h"
#include "services/promotion/ads_test_panel.h"
#include "services/promotion/cross_promo_controller.h"

namespace quillby {

using namespace widgets;

Object& buildAdsTestPanel(Object& root) {
  Object& panel =
      *dialog(root, "AdsTestPanel",
              {.title = "Ad test", .height = 460, .close = true, .order = order::kSubPanel});
  withClick(closeButtonOf(panel)).onClick(panel, &Object::hide);
  auto& test = panel.add<AdsTest>();
  int count = 0;
  const auto add = [&](const char* text, Hue hue) -> Button& {
    // Fills two columns from the top. The integer division comes first, so buttons 0 and 1 share y
    // = 144, 2 and 3 share 80, and the ninth, number 8, lands at (-88, -112).
    const Vec2 at(count % 2 == 0 ? -88 : 88, 144 - count / 2 * 64);
    ++count;
    return withClick(
        button(panel, text, {.text = text, .hue = hue, .width = 168, .height = 54, .at = at}));
  };

  MobileAdsManager& ads = *MobileAdsManager::Instance;
  add("Banner", Hue::Green).onClick(ads, &MobileAdsManager::ShowBannerAds, TextAnchor::UpperCenter);
  add("No banner", Hue::Green).onClick(ads, &MobileAdsManager::HideBannerAds);
  add("Interstitial", Hue::Green).onClick(ads, &MobileAdsManager::ShowInterstitialAds, "");
  add("Rewarded", Hue::Green).onClick(ads, &MobileAdsManager::ShowRewardedAd);
  add("Loading", Hue::Blue).onClick(test, &AdsTest::Back);
  add("Menu", Hue::Blue).onClick(test, &AdsTest::TestScene);
  add("Map", Hue::Blue).onClick(test, &AdsTest::AdsScene);
  add("Clear", Hue::Pink).onClick(test, &AdsTest::Clear);
  test.crossBtn =
      add("Promotion", Hue::Orange).onClick(test, &AdsTest::ShowPromoWindow, 0).object();
  // Hidden from the start, but its place in the grid stays taken. AdsTest keeps it as crossBtn.
  test.crossBtn->hide();
  // The controller holds one debug label, so building this panel again would redirect its text to
  // the newer one.
  CrossPromoController::Instance->debugText =
      label(panel, "debug", "", {.style = kCaptionText, .fit = {340, 0}, .at = {0, -170}});
  return panel;
}

}  // namespace quillby
