/*
 * Holds the fixed table of what each pet's skills do and answers lookups by pet, skill number or
 * trigger. A rule only points at its values in PetGameData, and they are read for a given level on
 * demand.
 */
#include "pets/skill_rules.h"

namespace quillby {
namespace {

using enum SkillEffect;
using enum SkillRule::Trigger;
using Data = PetGameData;

constexpr int kDewdrops = 0;
constexpr int kLeaves = 2;
constexpr int kApples = 3;
constexpr int kBlueberries = 5;

// The row is the pet's index, counted from 0. The place within a row is both the skill number and
// the gate, so reordering a row changes the level at which its skills open. Rows 0 and 2 share
// Pet1Skill, and a change to it affects both.
const std::array<std::vector<SkillRule>, Data::kPetCount> kSkills{{
    {{Chance, LinePiece, &Data::Pet1Skill}},
    {{Counter, CellBooster, &Data::Pet2Skill, kDewdrops}},
    {{Chance, Bomb, &Data::Pet1Skill}},
    {{Win, Coins, &Data::Pet4Skill}},
    {{Win, Coins, &Data::Pet5Skill_1}, {Counter, AreaBooster, &Data::Pet5Skill_2}},
    {{Counter, Coins, &Data::Pet6Skill_1}, {Chance, Bomb, &Data::Pet6Skill_2}},
    {{Counter, CellBooster, &Data::Pet7Skill_1, kLeaves}, {Win, Coins, &Data::Pet7Skill_2}},
    {{Chance, ThreeMoves, &Data::Pet8Skill_1}, {Counter, RowBooster, &Data::Pet8Skill_2}},
    {{Chance, Bomb, &Data::Pet9Skill_1}, {Counter, AreaBooster, &Data::Pet9Skill_2, kBlueberries}},
    {{Counter, TwoMoves, &Data::Pet10Skill_1, kApples},
     {Win, Coins, &Data::Pet10Skill_2},
     {Chance, Rainbow, &Data::Pet10Skill_3}},
    {{Counter, ShuffleBooster, &Data::Pet11Skill_1},
     {Chance, TwoMoves, &Data::Pet11Skill_2},
     {Win, Coins, &Data::Pet11Skill_3}},
}};

}  // namespace

std::string SkillRule::textAt(int level) const {
  return fmt::format("{}{}", valueAt(level), trigger == Chance ? "%" : "");
}

std::span<const SkillRule> skillsOf(int pet) {
  return kSkills.at(pet);
}

const SkillRule& skillOf(int pet, int skill_num) {
  const auto skills = skillsOf(pet);
  // For a pet with two skills, 2 gives the second, and so do 0 and 3.
  return skill_num >= 1 && skill_num <= std::ssize(skills) ? skills[skill_num - 1] : skills.back();
}

const SkillRule* openSkill(int pet, SkillRule::Trigger trigger) {
  if (pet == PetGameData::kNoPet) {
    return nullptr;
  }
  const auto skills = skillsOf(pet);
  for (std::size_t i = 0; i < skills.size(); ++i) {
    // No row repeats a trigger, so the first match is the only one. Pet 9 at level 6 has its Win
    // skill, whose gate is 5, but gets null for Chance, whose gate is 8. The pointer leads into
    // the constant table and needs no release.
    if (skills[i].trigger == trigger && levelOfPet(pet) >= SkillRule::kGates.at(i)) {
      return &skills[i];
    }
  }
  return nullptr;
}

}  // namespace quillby
