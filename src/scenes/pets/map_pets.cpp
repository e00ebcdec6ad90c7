/*
 * Builds the pet popup for a map scene, along with the two pages it leads to, and registers them
 * with the panel manager. The popup is the hub: the back buttons of both pages call its methods,
 * and the pages' lottery buttons reach it through a callback. The order is fixed, because the
 * pages need the popup for their back buttons, the shared builders need the pages, and the dialogs
 * can be registered only once those builders have collected them.
 */
#include "scenes/pets/map_pets.h"

#include "data/audio_player.h"
#include "map/panels/panel_manager.h"
#include "pets/menu/panel_pet_ads.h"
#include "scenes/pets/pet_screens.h"
#include "scenes/services/parts.h"

namespace quillby {
namespace {

using namespace widgets;

// Returns the component rather than the object, so that the caller can still link it to the start
// panel and the pages. The holder starts hidden and the dialog hangs below it, so hiding the
// holder takes the dialog with it.
PanelPetAds& buildPopup(Object& root) {
  Object& holder = root.addChild("PanelPetAds", PanelPetAds::kRestPlace);
  holder.hide();
  auto& popup = holder.add<PanelPetAds>();
  popup.ap = AudioPlayer::current;
  // Pictures go in by pet id: entry 3 is "pet_3".
  for (int pet = 0; pet < PetGameData::kPetCount; ++pet) {
    popup.pets.push_back(petPicture(pet));
  }

  Object& body = *dialog(holder, "body",
                         {.title = "Need a hand?",
                          .ribbon = "ribbon_gold",
                          .height = 470,
                          .close = true,
                          .rays = true,
                          .order = order::kSubPanel,
                          .at = {0, 30}});
  popup.body = body;
  rays(body, "glow", {.size = 300, .at = {0, 70}});
  popup.petBg = sprite(body, "picture", petPicture(0), {.at = {0, -28}});
  pulse(popup.petBg->object(), 0.04f, 2);
  sparkles(body, "sparkles", {.area = {280, 180}, .at = {0, 75}});
  popup.namelbl = label(body, "name", "", {.style = kScoreText, .size = 36, .at = {0, -66}});
  label(body, "discriable", "Pets bring you special pieces, boosters, moves and coins.",
        {.size = 19, .wrap = 330, .at = {0, -136}});
  withClick(button(body, "meet", {.text = "Meet the pets", .width = 270, .at = {0, -226}}))
      .onClick(popup, &PanelPetAds::IknowBtnClick);
  closeButtonOf(body)->onClick(popup, &PanelPetAds::CLoseLayer);
  return popup;
}

// `back` is passed as a method pointer, so that one frame serves both pages with different ways
// out. The group "top" made here is looked up by that name in dressPage.
Object& buildFrame(Object& root, std::string name, PanelPetAds& popup,
                   void (PanelPetAds::*back)()) {
  // Low enough for the page's own dialogs to stay under the shop and the video offer.
  Object& page = *screenCover(root, std::move(name), {.order = order::kPanel - 10});
  page.addChild("backdrop").add<Backdrop>("backdrop_room");
  Object& top = *pinned(page, "top", Edge::Top);
  top.sortingOrder = 10;
  withClick(roundButton(top, "back",
                        {.icon = "icon_back", .hue = Hue::Blue, .size = 56, .at = {-202, 364}}))
      .onClick(popup, back);
  return page;
}

}  // namespace

void buildMapPets(Object& root, PanelManager& panels, LevelScneShopManager& shop,
                  AdsControl& videoOffer) {
  PanelPetAds& popup = buildPopup(root);
  popup.playPanel = root.child("PanelPlay");
  popup.PetPanel = buildFrame(root, "PetPanel", popup, &PanelPetAds::closePetPanel);
  popup.BuyPetsPanel = buildFrame(root, "BuyPetsPanel", popup, &PanelPetAds::Back_BuyPetPanel);

  // The callback holds `popup` and `panels` by reference, so both must outlive the buttons that
  // use it.
  PetScreens screens{*popup.PetPanel, *popup.BuyPetsPanel, shop, videoOffer, [&popup, &panels] {
                       panels.playButtonClickEffect();
                       popup.buyPet();
                     }};
  // The inner call finishes first, so the lottery receives complete pet pages.
  buildLottery(screens, buildPetPages(screens));
  panels.panel.insert(panels.panel.end(), {popup.object(), popup.PetPanel, popup.BuyPetsPanel});
  // Has to come after the builders, since `screens.dialogs` starts empty and grows with each
  // pageDialog call.
  panels.panel.insert(panels.panel.end(), screens.dialogs.begin(), screens.dialogs.end());
}

}  // namespace quillby
