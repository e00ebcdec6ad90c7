/*
 * Fills a skill row's labels, bar and lock pictures from the skill rules and the pet's level. The
 * popup's number takes another path: the row stores its skill in current_show_pet_skill, and
 * UpdateSkillNum reads that together with current_show_pet_id when it is enabled.
 */
#include "pets/menu/skill_displays.h"

#include "data/audio_player.h"

namespace quillby {
namespace {

// These come to levels 5 and 8, which the suffixes _5 and _8 of the objects repeat.
constexpr int kSecondGate = SkillRule::kGates[1];
constexpr int kThirdGate = SkillRule::kGates[2];

void showOneOf(const Ref<Object>& ifTrue, const Ref<Object>& ifFalse, bool condition) {
  if (ifTrue && ifFalse) {
    ifTrue->setActive(condition);
    ifFalse->setActive(!condition);
  }
}

}  // namespace

void UpgradePetPanelUiChange::refresh() {
  const SkillRule& skill = skillOf(pet(), skill_num);
  // Stops at the top level, where both labels show the same value and the bar is full. The bar
  // stands for the next level, not the present one.
  const int next = std::min(level() + 1, PetGameData::kTopLevel);
  BeforeUpgradeLabel->text = skill.textAt(level());
  AfterUpgradeLabel->text = skill.textAt(next);
  Silder->setValue(static_cast<float>(next) / PetGameData::kTopLevel);
  if (isAtTop()) {
    Silder->object().child("SilderThumb").hide();
  }
}

void UnlockUpgradeSilder::refresh() {
  showOneOf(UnlockSilder_5, LockSilder_5, level() >= kSecondGate);
  showOneOf(UnlockSilder_8, LockSilder_8, level() >= kThirdGate);
}

void SkillInfo::onStart() {
  if (!ap) {
    ap = AudioPlayer::current;
  }
}

void SkillInfo::refresh() {
  showOneOf(label_skill_intro, label_skill_intro1, isAtTop());
  if (UnlockSkillLabel && level() >= kSecondGate) {
    UnlockSkillLabel->hide();
  }
  if (UnlockSkillLabel_8 && level() >= kThirdGate) {
    UnlockSkillLabel_8->hide();
  }
}

void SkillInfo::ShowSkillInfo() {
  ap->button_click.play_withoutGM(ap);
  // Must precede show(), since the popup's number is read once, on enabling.
  PetGameData::current_show_pet_skill = PetSkillNum;
  skill_info->show();
}

void SkillInfo::CloseSkillInfo() {
  ap->button_click.play_withoutGM(ap);
  skill_info->hide();
}

void UpdateSkillNum::onEnable() {
  const int pet = PetGameData::current_show_pet_id;
  const SkillRule& skill = skillOf(pet, PetGameData::current_show_pet_skill);
  object().require<Label>().setNumber(skill.valueAt(levelOfPet(pet)));
}

void UpdateSkillCoinSingle::refresh() {
  // In the rules a pet has at most one coin skill, so one value is written. Without one the label
  // keeps its text. The gates are not consulted, so the value also shows for a skill that is still
  // locked.
  for (const SkillRule& skill : skillsOf(pet())) {
    if (skill.effect == SkillEffect::Coins) {
      object().require<Label>().setNumber(skill.valueAt(level()));
    }
  }
}

}  // namespace quillby
