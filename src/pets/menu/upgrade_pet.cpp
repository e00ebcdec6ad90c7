/*
 * Opens the upgrade panel, sells levels and previews what the next one brings. UpgradePetCostCoin
 * keeps the level and price from its last setPetGradeInfo, and a click is judged by those copies,
 * so they must be renewed whenever the level changes.
 */
#include "pets/menu/upgrade_pet.h"

#include "data/audio_player.h"
#include "data/game_data_manager.h"
#include "map/economy/level_scne_shop_manager.h"

namespace quillby {

void UpgradePet::setShown(bool shown) {
  ap->button_click.play_withoutGM(ap);
  if (PetGameData::current_click_pet_ID != PetGameData::kNoPet) {
    upgradePanels.at(PetGameData::current_show_pet_id)->setActive(shown);
  }
}

void UpgradePetCostCoin::setPetGradeInfo() {
  PetLv = levelOfPet(PetGameData::current_show_pet_id);
  if (PetLv >= PetGameData::kTopLevel) {
    UpgradeButton->hide();
    MaxLabel->show();
    return;
  }
  // The list is indexed by the present level: at level 3, entry 3 is the price of level 4.
  UpgradePetNeedMoney = PetGameData::PetUpdateLvNeedCoin.at(PetLv);
  object().require<Label>().setNumber(UpgradePetNeedMoney);
}

void UpgradePetCostCoin::OnclickUpgrade() {
  if (PetLv >= PetGameData::kTopLevel) {
    return;
  }
  // Coins equal to the price are enough; one fewer opens the shop instead.
  if (Commondata::coin_count < UpgradePetNeedMoney) {
    shopPanel->object().show();
    shopPanel->ButtonCoins();
  } else {
    GameDataManager::Instance->addConin_Count(-UpgradePetNeedMoney);
    UpgradeEffect.create(UpgradeButton->parent());
    GameDataManager::Instance->ChangePetLevel(PetGameData::current_show_pet_id);
  }
  // Without this a second click would pay the old price again.
  setPetGradeInfo();
}

void UpgradePetInfoPanelUiChange::refresh() {
  // Leaves before the lookups of level() + 1, which would go past the top.
  if (isAtTop()) {
    object().hide();
    return;
  }
  const SkillRule& skill = skillOf(pet(), skill_num);
  lv_before->text = levelText(level());
  lv_after->text = levelText(level() + 1);
  lv_before_num->text = skill.textAt(level());
  lv_after_num->text = skill.textAt(level() + 1);
}

}  // namespace quillby
