#pragma once

#include "pets/menu/pet_display.h"

namespace quillby {

class AudioPlayer;

/// A skill row's value now and at the next level, with the bar between them.
class UpgradePetPanelUiChange : public PetDisplay {
 public:
  UpgradePetPanelUiChange() : PetDisplay(Pace::EveryFrame) {}

  Ref<Label> BeforeUpgradeLabel;
  Ref<Label> AfterUpgradeLabel;
  /// Its knob is its child "SilderThumb".
  Ref<Slider> Silder;
  int skill_num = 1;

 private:
  void refresh() override;
};

/// Shows the locked or the open look of a second and a third skill. Either pair may be unset.
class UnlockUpgradeSilder : public PetDisplay {
 public:
  UnlockUpgradeSilder() : PetDisplay(Pace::EveryTick) {}

  Ref<Object> LockSilder_5;
  Ref<Object> LockSilder_8;
  Ref<Object> UnlockSilder_5;
  Ref<Object> UnlockSilder_8;

 private:
  void refresh() override;
};

/// A skill row's popup, and the row's texts that depend on the level. Unset texts are skipped.
class SkillInfo : public PetDisplay {
 public:
  SkillInfo() : PetDisplay(Pace::EveryFrame) {}

  Ref<Object> skill_info;
  /// For a pet at the top level, and for one below it.
  Ref<Object> label_skill_intro;
  Ref<Object> label_skill_intro1;
  /// The hints that the skill opens at level 5 and at level 8.
  Ref<Object> UnlockSkillLabel;
  Ref<Object> UnlockSkillLabel_8;
  int PetSkillNum = 1;
  /// The scene's player when left unset.
  Ref<AudioPlayer> ap;

  void onStart() override;
  void ShowSkillInfo();
  void CloseSkillInfo();

 private:
  void refresh() override;
};

/// Writes the bare value of the skill whose popup opens on the label of its own object.
class UpdateSkillNum : public Component {
 public:
  void onEnable() override;
};

/// Keeps the label of its own object showing the coins that the pet's skills give, if they do.
class UpdateSkillCoinSingle : public PetDisplay {
 public:
  UpdateSkillCoinSingle() : PetDisplay(Pace::EveryFrame) {}

 private:
  void refresh() override;
};

}  // namespace quillby
