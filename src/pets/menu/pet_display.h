#pragma once

#include "pets/skill_rules.h"

namespace quillby {

/// Something on a pet's page that follows the shown pet and its level. It is brought up to date as
/// it appears, and from then on either in every frame or at every tick.
class PetDisplay : public Component {
 public:
  enum class Pace { EveryFrame, EveryTick };

  explicit PetDisplay(Pace pace) : pace_(pace) {}

  void onEnable() override { refresh(); }
  void onUpdate() override {
    if (pace_ == Pace::EveryFrame || isPetTick()) {
      refresh();
    }
  }

 protected:
  virtual void refresh() = 0;

  static int pet() { return PetGameData::current_show_pet_id; }
  static int level() { return levelOfPet(pet()); }
  static bool isAtTop() { return level() >= PetGameData::kTopLevel; }

 private:
  Pace pace_;
};

/// Shows the level on the label of its own object.
class PetInfoLevel : public PetDisplay {
 public:
  PetInfoLevel() : PetDisplay(Pace::EveryTick) {}

  void setPetLevelNumber() { object().require<Label>().text = levelText(level()); }

 private:
  void refresh() override { setPetLevelNumber(); }
};

}  // namespace quillby
