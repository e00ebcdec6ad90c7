/*
 * Fills the start menu's pet room and hands its existing pet and lottery pages to the builders
 * that the maps use too. The room holds one hidden figure per pet and a vacancy with an egg, and a
 * script picks among them by the current pet id. Events of the menu keep things current: returning
 * to the room picks the figure again, and returning from the lottery updates the pets' page.
 */
#include "scenes/pets/menu_pets.h"

#include "data/game_data.h"
#include "map/menu/main_button.h"
#include "pets/animation_machine_controller.h"
#include "pets/menu/pet_room.h"
#include "scenes/pets/pet_screens.h"

namespace quillby {
namespace {

using namespace widgets;

constexpr Vec2 kRug{0, -108};
constexpr Vec2 kNamePlate{0, -204};

// Returns the button, so that buildResident can give it a handler of its own for the figure's
// voice and animation. The area is centred 110 above the rug, at (0, 2).
Button& touchable(Object& kind, MainButton& menu) {
  return clickable(kind.addChild("touch", kRug + Vec2(0, 110)), {240, 260})
      ->onClick(menu, &MainButton::PetButton);
}

Object& buildResident(Object& room, MainButton& menu, int pet) {
  Object& kind = room.addChild(fmt::format("resident {}", pet));
  kind.hide();
  auto& figure = petFigure(kind, pet, 1.2f, kRug);
  touchable(kind, menu).onClick([&figure] {
    figure.PlayPetSound();
    figure.ChangePetAnim();
  });
  ribbon(kind, "name", GameData::PetName.at(pet), {.width = 280, .at = kNamePlate});
  return kind;
}

// Unlike the residents, the vacancy is not hidden when it is built.
Object& buildVacancy(Object& room, MainButton& menu) {
  Object& kind = room.addChild("vacancy");
  nest(kind, kRug + Vec2(0, 96));
  const auto words = speechBubble(kind, "bubble", "Who is in here? Tap to meet the pets!",
                                  {.size = {270, 92}, .tail = -30, .at = {40, 160}});
  // The label's parent moves, so that the bubble and its words bob together.
  bob(*words->object().parent(), 4);
  touchable(kind, menu);
  return kind;
}

PetRoomScript& buildRoom(MainButton& menu) {
  Object& room = *menu.RoomPanel;
  auto& script = room.add<PetRoomScript>();
  // The position in `PetKinds` is the pet id, so the residents must go in by id and the vacancy
  // last, at index kPetCount.
  for (int pet = 0; pet < PetGameData::kPetCount; ++pet) {
    script.PetKinds.emplace_back(buildResident(room, menu, pet));
  }
  script.PetKinds.emplace_back(buildVacancy(room, menu));
  script.PetLv =
      label(room, "level", "", {.style = kScoreText, .size = 24, .at = kNamePlate + Vec2(0, -38)});
  roundButton(
      room.child("bottom"), "pets",
      {.icon = "icon_paw", .hue = Hue::Cream, .size = 72, .caption = "Pets", .at = {188, -304}})
      ->onClick(menu, &MainButton::PetButton);
  menu.backInRoom.subscribe(script,
                            [&script] { script.ChangePetKind(PetGameData::current_click_pet_ID); });
  return script;
}

}  // namespace

void buildMenuPets(MainButton& menu, LevelScneShopManager& shop, AdsControl& videoOffer) {
  PetScreens screens{*menu.PetPanel, *menu.BuyPetsPanel, shop, videoOffer,
                     [&menu] { menu.BuyPets(); }};
  PetInfoManager& pages = buildPetPages(screens);
  pages.petRoom = buildRoom(menu);
  buildLottery(screens, pages);
  // `require` finds the PetDataManager that buildPetPages put on this page, so the subscription
  // cannot come before that call.
  menu.backFromLottery.subscribe(menu.PetPanel->require<PetDataManager>(),
                                 &PetDataManager::UpgradePetSprite);
  // Each closure captures its own Ref by value, because `screens` is gone when this function
  // returns.
  for (const Ref<Object>& dialog : screens.dialogs) {
    menu.popups.push_back({dialog, [dialog] { dialog->hide(); }});
  }
}

}  // namespace quillby
