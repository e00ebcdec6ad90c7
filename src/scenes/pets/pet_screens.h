#pragma once

#include "pets/menu/buy_pets.h"
#include "scenes/pets/pet_looks.h"

// The pets' pages and the lottery, which the start menu and the maps both have.
namespace quillby {

class AdsControl;

/// What the screens need from their scene, and what they hand back to it.
struct PetScreens {
  /// Two hidden pages, each with a backdrop and a group "top" that holds its back button.
  Object& petPage;
  Object& lotteryPage;
  LevelScneShopManager& shop;
  AdsControl& videoOffer;
  std::function<void()> openLottery;
  /// The dialogs of the pets' pages, for the back key to close.
  std::vector<Ref<Object>> dialogs{};
};

PetInfoManager& buildPetPages(PetScreens& screens);
void buildLottery(PetScreens& screens, PetInfoManager& pages);

/// The rows of a pet's skills, from `top` downwards, with their popups.
inline constexpr float kSkillRowPitch = 62;
void buildSkillRows(PetScreens& screens, Object& page, int pet, float top);
/// One panel for each pet, and the button under `bar` that opens it.
void buildUpgrades(PetScreens& screens, Object& bar);

/// Dims the room behind a page, and shows the coins in its corner.
void dressPage(Object& page);
/// A dialog over a page, which does not cover the shop.
Object& pageDialog(PetScreens& screens, std::string name, widgets::DialogOptions options);
/// A rosette whose label is the grade's letter.
Ref<Label> rosette(Object& parent, const BuyPets::Grade& grade, float size, Vec2 at);
std::string rosettePicture(const BuyPets::Grade& grade);
/// An egg that stirs in its nest, and cracks in the state "hatch".
Animator& nest(Object& parent, Vec2 at);

/// "Lv.3 ▶ Lv.4", or any other change, as a child "change".
struct Change {
  Ref<Label> before;
  Ref<Label> after;
};
Change changeLabels(Object& parent, float size, Vec2 at);

}  // namespace quillby
