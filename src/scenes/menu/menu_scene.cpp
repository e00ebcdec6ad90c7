/*
 * Assembles the start menu: audio first, then the interface root with MainButton on it, then the
 * pages, dialogs and shops that hang under that root. The builders fill in the fields of the menu
 * as they go, so it must exist before any of them runs. The order of the calls also decides the
 * order of the menu's popups.
 */
#include "scenes/menu/menu_scene.h"

#include "data/audio_player.h"
#include "map/economy/heart_panel_manager.h"
#include "map/economy/level_scne_shop_manager.h"
#include "map/menu/main_button.h"
#include "scenes/kit/widgets.h"
#include "scenes/map/panels/heart_panel.h"
#include "scenes/map/panels/shop_panel.h"
#include "scenes/menu/menu_dialogs.h"
#include "scenes/menu/menu_pages.h"
#include "scenes/pets/menu_pets.h"
#include "scenes/services/more_panel.h"
#include "services/ads/ads_control.h"

namespace quillby {
namespace {

/// The back key closes these before any other popup, so they come last.
void addShops(MainButton& menu, LevelScneShopManager& shop, HeartPanelManager& hearts) {
  menu.ShopPanel = shop.object();
  menu.HeartShop = hearts.object();
  menu.popups.push_back({hearts.object(), [&hearts] { hearts.CloseMyself(); }});
  menu.popups.push_back({shop.object(), [&shop] { shop.ShopHide(); }});
  // Last of the three, so that the back key closes the coins panel before the shop that it belongs
  // to.
  menu.popups.push_back({shop.panel_coins1, [&shop] { shop.closeMoCoinsPanel(); }});
}

}  // namespace

void buildMenuScene(Object& scene) {
  auto& audio = AudioPlayer::addTo(scene, {"music_menu"});
  Object& root = *widgets::interfaceRoot(scene);
  auto& menu = root.add<MainButton>();
  menu.ap = audio;
  // Built ahead of the pages because both the pets and the heart panel are given this shop.
  LevelScneShopManager& shop = *buildShopPanel(root);

  buildMainPage(root, menu);
  buildPetPageFrames(root, menu);
  buildExitPanel(root, menu);
  buildMorePanel(root, menu);
  // The AdsControl is looked up below the root and used at once, so it must already hang there by
  // this point.
  buildMenuPets(menu, shop, *root.getBelow<AdsControl>());
  // Comes after the page builders, since the reset dialog adds its own popup while the main page
  // is built.
  addShops(menu, shop, *buildHeartPanel(root, shop));
}

}  // namespace quillby
