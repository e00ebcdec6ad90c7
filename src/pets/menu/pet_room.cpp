/*
 * Switches the pet menus' figures, pages, locks and coin label to match the state held in
 * PetGameData and Commondata. The lists are indexed by pet, and showing one entry hides the rest.
 * Opening a page stores the pet in current_show_pet_id, then picks the page and its bar; if the
 * pet is owned, the choice goes on to GameDataManager and to the pet room, if there is one.
 */
#include "pets/menu/pet_room.h"

#include "data/audio_player.h"
#include "data/coin_text.h"
#include "data/game_data_manager.h"
#include "pets/skill_rules.h"

namespace quillby {
namespace {

// The index is only compared, so one outside the list hides every object.
void showOnly(const std::vector<Ref<Object>>& objects, int index) {
  for (int i = 0; i < std::ssize(objects); ++i) {
    objects[i]->setActive(i == index);
  }
}

}  // namespace

void PetRoomScript::onEnable() {
  ChangePetKind(GameDataManager::Instance->GetCurrentPetId());
}

void PetRoomScript::ChangePetKind(int petID) {
  const bool hasPet = petID != PetGameData::kNoPet;
  if (hasPet) {
    PetLv->text = levelText(levelOfPet(petID));
  }
  PetLv->object().setActive(hasPet);
  // kPetCount is one past the last pet's index and so picks the extra figure at the end.
  showOnly(PetKinds, hasPet ? petID : PetGameData::kPetCount);
}

void PetInfoManager::InitPetShow(int petid) {
  // First, since a page reads it as it opens.
  PetGameData::current_show_pet_id = std::max(petid, 0);
  showOnly(pets, PetGameData::current_show_pet_id);
  showBar();
}

void PetInfoManager::ShowPetInfo(const std::string& num) {
  ap->button_click.play_withoutGM(ap);
  const int pet = std::stoi(num);
  InitPetShow(pet);
  // The page of a pet that is not owned still opens, but the companion stays.
  if (!ownsPet(pet)) {
    return;
  }
  GameDataManager::Instance->SetCurrentPetId(pet);
  if (petRoom) {
    petRoom->ChangePetKind(pet);
  }
}

void PetInfoManager::showBar() {
  const bool owned = ownsPet(PetGameData::current_show_pet_id);
  downBars[0]->setActive(!owned);
  downBars[1]->setActive(owned);
}

void PetChoice::onStart() {
  showOnly(Pets, PetGameData::current_click_pet_ID);
}

void PetDataManager::UpgradePetSprite() {
  for (int pet = 0; pet < std::ssize(PetLocks); ++pet) {
    PetLocks[pet]->setActive(!ownsPet(pet));
  }
}

void PetPanelCoinNum::onStart() {
  GameDataManager::Instance->addConin_Count(0);
  object().require<Label>().setNumber(Commondata::coin_count);
}

void PetPanelCoinNum::onUpdate() {
  // The text is rebuilt on one frame in six, so a change in coins can show a few frames late.
  if (isPetTick()) {
    object().require<Label>().text = getCoinNumberFont();
  }
}

std::string PetPanelCoinNum::getCoinNumberFont() {
  return coinText(Commondata::coin_count);
}

}  // namespace quillby
