/*
 * Sets up the game's outside screens, reminders, ads and cross-promotion in one go.
 * `OutsideScreens::Instance` doubles as the mark that this was done, so a further call returns at
 * once while it is set. The screens get their templates before they are published there.
 */
#include "scenes/services/service_managers.h"

#include "platform/outside/game_service.h"
#include "platform/outside/outside_screens.h"
#include "scenes/services/house_cards.h"
#include "scenes/services/profile_screens.h"
#include "scenes/services/promo_window.h"
#include "scenes/services/share_sheet_screen.h"
#include "services/ads/mobile_ads_manager.h"
#include "services/notification_controller.h"

namespace quillby {

void ensureServices() {
  if (OutsideScreens::Instance) {
    return;
  }
  Object& overlay = scenes::create("Services");
  overlay.layer = Layer::Overlay;
  overlay.add<Camera>(Layer::Overlay, screen::kDesignSize.y / 2);

  auto& screens = overlay.add<OutsideScreens>();
  screens.interstitialCard = houseCard(false);
  screens.rewardedCard = houseCard(true);
  screens.topBanner = houseBanner(widgets::Edge::Top);
  screens.bottomBanner = houseBanner(widgets::Edge::Bottom);
  screens.shareSheet = shareSheetScreen();
  screens.achievements = achievementsScreen();
  screens.leaderboards = leaderboardsScreen();

  // A scene under construction holds `onCreate` back, and its builders may need these now.
  OutsideScreens::Instance = screens;
  GameService::Instance = overlay.add<GameService>();
  NotificationController::main = overlay.add<NotificationController>();
  // Needs an object of its own: a duplicate manager destroys its whole object in `onCreate`, which
  // would take the screens and the reminders along.
  MobileAdsManager::Instance = scenes::create("MobileAdsManager").add<MobileAdsManager>();
  buildCrossPromo();
}

}  // namespace quillby
