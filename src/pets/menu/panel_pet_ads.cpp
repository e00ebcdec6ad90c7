/*
 * Raises the pet popup on chosen levels, fills it with a random pet and moves it in after a short
 * wait. Its buttons then switch between the start panel, the pets' page and the lottery, showing
 * one and hiding the other. CurrentPageStay records the page being opened.
 */
#include "pets/menu/panel_pet_ads.h"

#include "data/audio_player.h"
#include "data/game_data.h"
#include "data/pet_game_data.h"
#include "map/menu/main_button.h"

namespace quillby {
namespace {

constexpr float kMoveInDelay = 0.5f;
constexpr float kSwitchSeconds = 0.5f;

}  // namespace

void PanelPetAds::maybePromotePet(int level) {
  // Draws 0, 1 or 2, so one pick in three is spared.
  const bool spared = Random::game().range(0, 3) == 1;
  Object* holder = scenes::require("UI Root").find("PanelPetAds");
  if (spared || holder == nullptr || std::ranges::count(GameData::PetAdsShowLevel, level) == 0) {
    return;
  }
  // Must be set before the holder is shown, because onEnable reads it to choose a pet.
  GameData::petAds = true;
  holder->show();
  auto& popup = holder->require<PanelPetAds>();
  popup.start(popup.showThis(), "showThis");
}

Routine PanelPetAds::showThis() {
  co_await seconds(kMoveInDelay);
  ap->panel_up.play_withoutGM(ap);
  playMoveIn();
}

void PanelPetAds::onEnable() {
  // Reading the flag also clears it, so showing the object in another way keeps the last picture
  // and name.
  if (std::exchange(GameData::petAds, false)) {
    const int pet = Random::game().range(0, PetGameData::kPetCount);
    // The pictures and the names share the pet's index, so both lists need an entry for each pet.
    petBg->set(pets.at(pet));
    namelbl->text = GameData::PetName.at(pet);
  }
}

void PanelPetAds::onDisable() {
  object().place(kRestPlace);
  if (body) {
    body->hide();
  }
}

void PanelPetAds::playMoveIn() {
  object().place({0, 0});
  body->show();
}

void PanelPetAds::CLoseLayer() {
  ap->panel_down.play_withoutGM(ap);
  object().hide();
}

void PanelPetAds::IknowBtnClick() {
  PetGameData::CurrentPageStay = MainButton::kPetPage;
  start(ShowPetPanel(), "ShowPetPanel");
}

Routine PanelPetAds::ShowPetPanel() {
  co_await seconds(kSwitchSeconds);
  PetPanel->show();
  playPanel->hide();
  object().hide();
}

void PanelPetAds::closePetPanel() {
  PetPanel->hide();
  playPanel->show();
}

void PanelPetAds::buyPet() {
  PetGameData::CurrentPageStay = MainButton::kLotteryPage;
  PetPanel->hide();
  BuyPetsPanel->show();
}

void PanelPetAds::Back_BuyPetPanel() {
  PetPanel->show();
  BuyPetsPanel->hide();
}

}  // namespace quillby
