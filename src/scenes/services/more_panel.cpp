/*
 * Builds the start menu's drawer and fills it with tiles, each wired to a panel or action of an
 * outside service. The drawer is built first because the tiles go into its grid, in the order in
 * which they are added. Panels are also entered in the menu's popups together with what the back
 * key does to them. While it is open, the drawer recounts its visible tiles on each update and
 * sets its height to match.
 */
#include "scenes/services/more_panel.h"

#include "data/game_data.h"
#include "map/menu/main_button.h"
#include "scenes/services/ads_test_page.h"
#include "scenes/services/game_centre.h"
#include "scenes/services/more_apps_pages.h"
#include "scenes/services/parts.h"
#include "scenes/services/video_offer.h"
#include "services/ads/ads_control.h"
#include "services/ads/mobile_ads_manager.h"
#include "services/promotion/cross_promo_controller.h"
#include "services/promotion/more_app.h"
#include "services/promotion/more_apps_handler.h"
#include "services/social/google_login.h"

namespace quillby {
namespace {

using namespace widgets;

constexpr Vec2 kTilePitch{126, 140};
constexpr int kColumns = 3;
constexpr float kHeadRoom = 56;
constexpr float kFootRoom = 24;

/// Pulls the drawer out as far as its shown tiles need. They come and go as services get ready.
class Drawer : public Component {
 public:
  // Both refs have to be set before the drawer is first enabled or updated, as onUpdate uses them
  // unchecked.
  Ref<GridLayout> tiles;
  Ref<Object> videoTile;

  // Runs the layout at once, so the drawer has the right height as soon as it appears.
  void onEnable() override { onUpdate(); }
  void onUpdate() override {
    // Comes first, because both the grid and the count below depend on which tiles are active.
    videoTile->setActive(MobileAdsManager::Instance->canPlayRewardedVideo());
    tiles->reposition();
    const auto shown = std::ranges::count_if(tiles->object().children(), &Object::activeSelf);
    // A started row counts as a whole one: seven tiles make 3 rows, and the drawer's top then lies
    // 24 + 3 * 140 + 56 = 500 above the window's lower edge.
    const float rows = std::ceil(static_cast<float>(shown) / kColumns);
    object().place({0, kFootRoom + rows * kTilePitch.y + kHeadRoom - screen::kDesignSize.y / 2});
  }
};

Drawer& buildDrawer(Object& root, MainButton& menu) {
  Object& cover = *screenCover(root, "MorePanel");
  menu.MorePanel = cover.add<Animator>("more_panel");
  // The cover is switched off only once the closing animation has ended, so the drawer can be seen
  // sliding out. The end of any other state leaves it on.
  menu.MorePanel->finished.subscribe(
      cover, [&cover](const std::string& state) { cover.setActive(state != "closeMorePanel"); });
  menu.popups.push_back({cover, [&menu] { menu.Back_MorePanel(); }});

  // Its origin is its top edge; the rest hangs down past the window's.
  Object& body = pinned(cover, "bottom", Edge::Bottom)->addChild("drawer");
  // Must reach at least as far down as the drawer is pulled out. Three rows need 500, but a fourth
  // would need 640 and show the frame's lower end.
  sprite(body, "frame", "panel", {.size = Vec2(440, 600), .at = {0, -300}});
  ribbon(body, "ribbon", "More", {.width = 440, .at = {0, -4}});
  pictureButton(body, "close", "button_close", Vec2(56), {204, -8})
      ->onClick(menu, &MainButton::Back_MorePanel);
  auto& drawer = body.add<Drawer>();
  // The middle of the first row: 56 of head room plus half a tile pitch puts it 126 below the top
  // edge.
  Object& tiles = body.addChild("tiles", {0, -kHeadRoom - kTilePitch.y / 2});
  drawer.tiles = tiles.add<GridLayout>(kTilePitch, kColumns);
  drawer.tiles->centred = false;
  return drawer;
}

Button& addTile(const Drawer& drawer, const char* name, const char* icon, const char* caption) {
  const auto tile = pictureButton(drawer.tiles->object(), name, "card", {118, 132}, {0, 0});
  sprite(tile->object(), "icon", icon, {.size = Vec2(76), .at = {0, 16}});
  label(tile->object(), "caption", caption, {.size = 17, .fit = {100, 0}, .at = {0, -38}});
  return withClick(tile);
}

/// Lets the back key press a panel's close button.
void closeOnBack(MainButton& menu, Object& panel) {
  // Raises the button's own signal, so the back key does all that a click does, including the
  // sound.
  menu.popups.push_back({panel, [close = closeButtonOf(panel)] { close->clicked.raise(); }});
}

void addProfile(Object& root, MainButton& menu, Button& tile) {
  // Holds nothing but references to what it built, so it can be dropped once the buttons are
  // wired.
  const GameCentre centre(root);
  tile.onClick(*centre.login, &GoogleLogin::buttonClicked);
  centre.openFriends->onClick(*centre.friendsPanel, &Object::show);
  centre.closeFriends->onClick(*centre.friendsPanel, &Object::hide);
  closeOnBack(menu, *centre.login->LoginPanel);
  closeOnBack(menu, *centre.login->GameCenterPanel);
  closeOnBack(menu, *centre.friendsPanel);
}

void addPromotions(Object& root, MainButton& menu, const Drawer& drawer) {
  Button& listed = addTile(drawer, "moreGames", "icon_apps", "More games");
  // The tile is made before its page, since building the page wires the tile as its opener.
  closeOnBack(menu, *buildMoreAppsPage(root, listed)._moreAppsPanel);
  Button& shipped = addTile(drawer, "ourGames", "icon_bag", "Our games");
  closeOnBack(menu, *buildShippedAppsPage(root, shipped).page);

  CrossPromoController& promo = *CrossPromoController::Instance;
  Button& news = addTile(drawer, "promotion", "icon_gift", "New!");
  news.onClick(promo, &CrossPromoController::ShowPromoWindow, promo.hours);
  promo.setPromoButton(news.object());
}

}  // namespace

void buildMorePanel(Object& root, MainButton& menu) {
  Drawer& drawer = buildDrawer(root, menu);
  addProfile(root, menu, addTile(drawer, "profile", "icon_trophy", "Profile"));

  AdsControl& offer = buildVideoOffer(root);
  Button& video = addTile(drawer, "freeCoins", "video_reward", "Free coins");
  // buildDrawer leaves this ref empty; here it gets the tile whose visibility the drawer controls.
  drawer.videoTile = video.onClick(offer, &AdsControl::ShowVideoPanel).object();
  closeOnBack(menu, *offer.adsPanel);

  addTile(drawer, "invite", "icon_friends", "Invite").onClick(menu, &MainButton::RatingButton);
  addPromotions(root, menu, drawer);
  // Without the test mode the panel is not even built, so neither it nor its tile can be reached.
  if (GameData::IsTest) {
    Object& test = buildAdsTestPanel(root);
    addTile(drawer, "adsTest", "icon_alert", "Ad test").onClick(test, &Object::show);
    closeOnBack(menu, test);
  }
}

}  // namespace quillby
