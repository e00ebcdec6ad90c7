/*
 * Puts together the map's interface: the bars, the panels and the clicks that join them.
 * buildMapInterface makes a PanelManager first, then the bars, and passes both to helpers that
 * build panels, enlist them and connect the bars' buttons to them. The shop is made early because
 * the gift, heart, spin and missions panels and the pets take a reference to it. The manager is
 * returned for the caller's own wiring.
 */
#include "scenes/map/map_interface.h"

#include "data/audio_player.h"
#include "map/economy/heart_panel_manager.h"
#include "map/economy/level_scne_shop_manager.h"
#include "map/economy/panel_cookie.h"
#include "map/economy/panel_daily_reward.h"
#include "map/economy/panel_lucky.h"
#include "map/economy/panel_snow.h"
#include "map/economy/panel_snow_mission.h"
#include "map/panels/down_panel_manager.h"
#include "map/panels/panel_gift.h"
#include "map/panels/panel_manager.h"
#include "scenes/map/map_bars.h"
#include "scenes/map/panels/daily_reward_panel.h"
#include "scenes/map/panels/gift_panel.h"
#include "scenes/map/panels/heart_panel.h"
#include "scenes/map/panels/lucky_spin_panel.h"
#include "scenes/map/panels/map_hint.h"
#include "scenes/map/panels/milestone_panel.h"
#include "scenes/map/panels/missions_panel.h"
#include "scenes/map/panels/replay_panel.h"
#include "scenes/map/panels/shop_panel.h"
#include "scenes/map/panels/small_panels.h"
#include "scenes/map/panels/start_panel.h"
#include "scenes/pets/map_pets.h"
#include "scenes/services/game_centre.h"
#include "scenes/services/parts.h"
#include "scenes/services/video_offer.h"
#include "services/ads/ads_control.h"
#include "services/social/google_login.h"

namespace quillby {
namespace {

/// Lets the back key close the panel.
template <class Panel>
Panel& enlist(PanelManager& panels, const Ref<Panel>& panel) {
  panels.panel.emplace_back(panel->object());
  return *panel;
}

// A plain object is already what the list holds, and this overload is preferred to the template
// for it. The result refers to the object and not to the list's entry, so it stays good when later
// panels make the list grow.
Object& enlist(PanelManager& panels, const Ref<Object>& panel) {
  return *panels.panel.emplace_back(panel);
}

LevelScneShopManager& addShop(Object& root, PanelManager& panels, const MapTopBar& top) {
  auto& shop = enlist(panels, buildShopPanel(root));
  panels.shopPanel = shop.object();
  // One tap has two handlers: the manager opens the panel, and the shop is told that the coins
  // were the way in.
  withClick(top.coins)
      .onClick(panels, &PanelManager::OpenShopPanel)
      .onClick(shop, &LevelScneShopManager::ButtonCoins);
  withClick(top.gift).onClick(enlist(panels, buildGiftPanel(root, shop)),
                              &PanelGift::GiftPanelShow);

  // A cover of zero alpha, which darkens nothing. It comes before the heart panel because that
  // panel is given a reference to it, as is the manager.
  panels.shieldLayer =
      enlist(panels, widgets::screenCover(root.addChild("ShieldPanel"), "ShieldLayer",
                                          {.shade = Color{}.withAlpha(0)}));
  auto& hearts = enlist(panels, buildHeartPanel(root, shop));
  hearts.shildPanel = panels.shieldLayer;
  hearts.topHeartLbl = top.heartCount;
  panels.heartPanel = hearts.object();
  withClick(top.hearts).onClick(panels, &PanelManager::OpenHeartPanel);
  return shop;
}

void addRewards(Object& root, PanelManager& panels, LevelScneShopManager& shop,
                const MapTopBar& top, const MapBottomBar& bottom) {
  // Built first, since the milestone panel below is given it as well as the stars counter.
  auto& replay = enlist(panels, buildReplayPanel(root));
  top.stars->onClick(replay, &PanelSnow::snowPanelShow);
  bottom.spin->onClick(enlist(panels, buildLuckySpinPanel(root, shop, bottom.manager)),
                       &PanelLucky::luckyPanelShow);
  bottom.milestones->onClick(enlist(panels, buildMilestonePanel(root, replay, bottom.manager)),
                             &PanelSnowMission::SnowPanelShow);
  bottom.missions->onClick(enlist(panels, buildMissionsPanel(root, shop, bottom.manager)),
                           &PanelCookie::CookiePanelShow);
  panels.panelDailyReward = enlist(panels, buildDailyRewardPanel(root)).object();
}

void addServices(Object& root, PanelManager& panels, const MapTopBar& top) {
  panels.ads = buildVideoOffer(root);
  // The offer and the game centre make their own panels, so these are enlisted from outside; a
  // panel left out would not be closed by the back key.
  enlist(panels, panels.ads->adsPanel);
  enlist(panels, panels.ads->adsPanel1);
  panels.videoAdsButton.emplace_back(top.video->object());
  withClick(top.video).onClick(panels, &PanelManager::ShowPanelAds);

  const GameCentre centre(root);
  enlist(panels, centre.login->LoginPanel);
  panels.GoogleServicePanel = enlist(panels, centre.login->GameCenterPanel);
  panels.GoogleFriendsPanel = enlist(panels, centre.friendsPanel);
  withClick(top.gameCentre).onClick(*centre.login, &GoogleLogin::buttonClicked);
  centre.openFriends->onClick(panels, &PanelManager::showGoogleFriendPanel);
  centre.closeFriends->onClick(panels, &PanelManager::closeGoogleFriendsPanel);
}

}  // namespace

PanelManager& buildMapInterface(Object& root, std::string freePetPanel) {
  auto& panels = root.addChild("PanelManager").add<PanelManager>();
  panels.audioPlayer = AudioPlayer::current;
  // The bars are bundles of references that end with this function. Their objects hang from the
  // root and live on, so whatever is needed later must be copied into a manager or a panel, as the
  // star count is.
  const MapTopBar top(root);
  const MapBottomBar bottom(root);
  panels.topSnowNumber = top.starCount;

  enlist(panels, buildStartPanel(root));
  enlist(panels, buildFreePetPanel(root, std::move(freePetPanel), 0, 10));
  enlist(panels, buildFreePetPanel(root, "PanelFreePet2", 3, 50));
  panels.ratePanel = enlist(panels, buildRatePanel(root, panels));
  panels.panelShow = enlist(panels, buildSettingsPanel(root, panels));
  top.settings->onClick(panels, &PanelManager::openPanelShow);

  // Has to precede the rewards and the pets, which are handed the shop.
  LevelScneShopManager& shop = addShop(root, panels, top);
  bottom.shop->onClick(shop, &LevelScneShopManager::ShopShow);
  addRewards(root, panels, shop, top, bottom);
  addServices(root, panels, top);
  // The AdsControl is looked up below the root and used at once, so it must be in place there
  // before the pets are built. Keep this after the services.
  buildMapPets(root, panels, shop, *root.getBelow<AdsControl>());
  buildMapHint(root, bottom);
  return panels;
}

}  // namespace quillby
