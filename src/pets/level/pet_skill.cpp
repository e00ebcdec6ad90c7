/*
 * Starts the companion's skills when the level begins. A chance skill is rolled once and fires
 * after a delay; a counter skill polls the destroyed pieces until its goal is met. Both end in
 * produce, which hands the effect to the shared PetSkillProduceInGame and plays the cast. Coins
 * skip that display and are paid by Skill_Booster instead.
 */
#include "pets/level/pet_skill.h"

#include <numeric>

#include "data/game_data_manager.h"
#include "engine/game_manager.h"
#include "level_ui/game_ui_manager.h"
#include "pets/animation_machine_controller.h"
#include "pets/level/pet_skill_produce_in_game.h"
#include "pets/pet_animation_control.h"

namespace quillby {
namespace {

constexpr float kChanceDelay = 3;
constexpr float kPollSeconds = 1;

}  // namespace

void PetsFather::ChangePetAnim() {
  // A pet with a PetAnimationControl uses that; any other must carry an
  // AnimationMachineController, which is required here.
  if (auto* frames = object().get<PetAnimationControl>()) {
    frames->ChangePetAnim();
  } else {
    object().require<AnimationMachineController>().ChangePetAnim();
  }
}

void PetsFather::PlayPetFlySound() {
  if (auto* frames = object().get<PetAnimationControl>()) {
    frames->PlayPetFlySound();
  } else {
    object().require<AnimationMachineController>().PlayPetFlySound();
  }
}

void PetSkill::onStart() {
  // Found by its place in the object tree, so moving the figure to another depth or renaming the
  // panel breaks the skills. It must be set before either skill can fire.
  PSP = object().parent()->parent()->parent()->child("SkillImgPanel").get<PetSkillProduceInGame>();
  const int level = levelOfPet(pet_);
  counter_ = openSkill(pet_, SkillRule::Counter);
  if (counter_ != nullptr) {
    const bool paysCoins = counter_->effect == SkillEffect::Coins;
    // For a counter that pays coins, valueAt is the payment, so the goal is a fixed number of
    // pieces. For the others valueAt is the goal itself.
    Skill_Candy_Num = paysCoins ? SkillRule::kPiecesForCoins : counter_->valueAt(level);
    SkillLabel->setNumber(Skill_Candy_Num);
    SkillInfoBorder->show();
    start(PetSkillUpdate(), "PetSkillUpdate");
  }
  chance_ = openSkill(pet_, SkillRule::Chance);
  if (chance_ != nullptr) {
    Skill_Triger_Probability = chance_->valueAt(level);
    callRollHook();
  }
}

void PetSkill::callRollHook() {
  switch (chance_->effect) {
    case SkillEffect::LinePiece:
      Skill_LineErase();
      break;
    case SkillEffect::Bomb:
      Skill_Bomb();
      break;
    case SkillEffect::Rainbow:
      Skill_Wipe();
      break;
    default:
      Skill_Step();
  }
}

void PetSkill::roll() {
  // The upper end is excluded, so this draws 1 to 100: a probability of 30 succeeds on 1 to 30.
  const int drawn = Random::game().range(1, 101);
  // The first time out, a pet always shows what it can do.
  const bool firstTime = PetGameData::FirstTakePet.at(pet_) == 0;
  if (firstTime) {
    // Recorded before the skill fires, so the guaranteed showing is used up even if the level is
    // left during the delay.
    GameDataManager::Instance->FirstTakePetValue(pet_);
  }
  if (firstTime || Skill_Triger_Probability >= drawn) {
    start(SkillBegin(), "SkillBegin");
  }
}

Routine PetSkill::SkillBegin() {
  co_await seconds(kChanceDelay);
  produce(chance_->effect);
}

Routine PetSkill::PetSkillUpdate() {
  while (!Skill_Triger_Already) {
    co_await seconds(kPollSeconds);
    const int count = counter_->slot == SkillRule::kEveryColour
                          ? RemoveCandies()
                          : QVXUtils::gm->matchCount.at(counter_->slot);
    SkillLabel->setNumber(std::max(Skill_Candy_Num - count, 0));
    // Several pieces can go between two polls, so the goal may be overshot: 12 of 10 shows 0 and
    // fires.
    Skill_Triger_Already = count >= Skill_Candy_Num;
  }
  produce(counter_->effect);
  // Called for every counter, as it does nothing unless the effect is coins.
  Skill_Booster();
}

void PetSkill::produce(SkillEffect effect) {
  if (effect != SkillEffect::Coins) {
    PSP->ProduceSkill(static_cast<int>(effect));
  }
  ChangePetAnim();
}

void PetSkill::Skill_Booster() {
  if (counter_ != nullptr && counter_->effect == SkillEffect::Coins) {
    GameDataManager::Instance->addConin_Count(counter_->valueAt(levelOfPet(pet_)));
    QVXUtils::gm->gum->changeCoinNumLabel();
  }
}

int PetSkill::RemoveCandies() {
  const auto& counts = QVXUtils::gm->matchCount;
  return std::accumulate(counts.begin(), counts.end(), 0);
}

}  // namespace quillby
