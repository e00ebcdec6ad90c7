#pragma once

#include "pets/skill_rules.h"

namespace quillby {

class PetSkillProduceInGame;

/// The base of the component that every pet figure in a level carries.
class PetsFather : public Component {
 public:
  virtual void Skill_LineErase() {}
  virtual void Skill_Booster() {}
  virtual void Skill_Bomb() {}
  virtual void Skill_Coin() {}
  virtual void Skill_Step() {}
  virtual void Skill_Wipe() {}

  // These two go to the animation controller of the same object, whichever kind that is.
  virtual void ChangePetAnim();
  virtual void PlayPetFlySound();
};

/// Runs the skills that the companion's level has opened, each at most once: a chance that is
/// rolled as the level begins, and a counter of destroyed pieces.
class PetSkill : public PetsFather {
 public:
  explicit PetSkill(int pet) : pet_(pet) {}

  /// Shows the pieces that the counter still needs.
  Ref<Label> SkillLabel;
  /// The frame round that label, shown if there is a counter.
  Ref<Object> SkillInfoBorder;

  void onStart() override;

  void Skill_LineErase() override { roll(); }
  void Skill_Bomb() override { roll(); }
  void Skill_Step() override { roll(); }
  void Skill_Wipe() override { roll(); }
  /// Pays a counter that gives coins.
  void Skill_Booster() override;

  /// The destroyed pieces of all colours.
  static int RemoveCandies();

 private:
  void callRollHook();
  void roll();
  void produce(SkillEffect effect);
  Routine SkillBegin();
  Routine PetSkillUpdate();

  int pet_;
  const SkillRule* chance_ = nullptr;
  const SkillRule* counter_ = nullptr;
  int Skill_Triger_Probability = 0;
  int Skill_Candy_Num = 0;
  bool Skill_Triger_Already = false;
  Ref<PetSkillProduceInGame> PSP;
};

/// The skills of the pet with this number, which is its index plus one.
template <int Number>
class NumberedPetSkill : public PetSkill {
 public:
  NumberedPetSkill() : PetSkill(Number - 1) {}
};

using PetSkill_1 = NumberedPetSkill<1>;
using PetSkill_2 = NumberedPetSkill<2>;
using PetSkill_3 = NumberedPetSkill<3>;
using PetSkill_4 = NumberedPetSkill<4>;
using PetSkill_5 = NumberedPetSkill<5>;
using PetSkill_6 = NumberedPetSkill<6>;
using PetSkill_7 = NumberedPetSkill<7>;
using PetSkill_8 = NumberedPetSkill<8>;
using PetSkill_9 = NumberedPetSkill<9>;
using PetSkill_10 = NumberedPetSkill<10>;
using PetSkill_11 = NumberedPetSkill<11>;

}  // namespace quillby
