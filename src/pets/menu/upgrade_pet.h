#pragma once

#include "pets/menu/pet_display.h"

namespace quillby {

class AudioPlayer;
class LevelScneShopManager;

/// Opens and closes the upgrade panel of the pet whose page is shown.
class UpgradePet : public Component {
 public:
  std::vector<Ref<Object>> upgradePanels;
  Ref<AudioPlayer> ap;

  void UpgradeButton() { setShown(true); }
  void ColseUpgradeButton() { setShown(false); }

 private:
  void setShown(bool shown);
};

/// Shows the price of the pet's next level on the label of its own object, and sells that level.
class UpgradePetCostCoin : public Component {
 public:
  /// Made beside the upgrade button at each upgrade; it removes itself.
  Template UpgradeEffect;
  Ref<Object> UpgradeButton;
  Ref<Object> MaxLabel;
  Ref<LevelScneShopManager> shopPanel;

  /// At every opening, since the lottery raises levels too.
  void onEnable() override { setPetGradeInfo(); }

  void setPetGradeInfo();
  void OnclickUpgrade();

 private:
  int PetLv = 0;
  int UpgradePetNeedMoney = 0;
};

/// The level and one skill's value before and after an upgrade. It hides its object at the top.
class UpgradePetInfoPanelUiChange : public PetDisplay {
 public:
  UpgradePetInfoPanelUiChange() : PetDisplay(Pace::EveryTick) {}

  Ref<Label> lv_before;
  Ref<Label> lv_after;
  Ref<Label> lv_before_num;
  Ref<Label> lv_after_num;
  int skill_num = 1;

 private:
  void refresh() override;
};

}  // namespace quillby
