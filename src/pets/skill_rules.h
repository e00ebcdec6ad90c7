#pragma once

#include <span>

#include "data/pet_game_data.h"
#include "platform/platform.h"

namespace quillby {

/// What a skill gives. All but the coins are the codes of `PetSkillProduceInGame`.
enum class SkillEffect {
  LinePiece,
  CellBooster,
  Bomb,
  AreaBooster,
  ThreeMoves,
  TwoMoves,
  RowBooster,
  SecondBomb,
  ShuffleBooster,
  Rainbow,
  Coins,
};

/// One skill of a pet: when it fires, what it gives, and its value at each pet level.
struct SkillRule {
  enum Trigger {
    /// The value is the chance in percent, rolled as a level begins.
    Chance,
    /// The value is the number of pieces to destroy, or else the coins that they earn.
    Counter,
    /// The value is the coins added to a win.
    Win,
  };
  static constexpr int kEveryColour = -1;
  /// The pieces that earn a counter's coins.
  static constexpr int kPiecesForCoins = 150;
  /// The pet levels at which a first, a second and a third skill open.
  static constexpr std::array kGates{1, 5, 8};

  Trigger trigger;
  SkillEffect effect;
  const PetGameData::SkillTable* table;
  /// The colour slot that a counter counts.
  int slot = kEveryColour;

  [[nodiscard]] int valueAt(int level) const { return table->at(level - 1); }
  /// The value, with a sign when it is a chance.
  [[nodiscard]] std::string textAt(int level) const;
};

/// The pet's one to three skills.
std::span<const SkillRule> skillsOf(int pet);
/// Skills count from 1; a number that the pet does not have picks its last.
const SkillRule& skillOf(int pet, int skill_num);
/// The pet's skill of this kind if its level has opened it; null otherwise, and for no pet.
const SkillRule* openSkill(int pet, SkillRule::Trigger trigger);

inline int levelOfPet(int pet) {
  return PetGameData::AllPetsLv.at(pet);
}

inline bool ownsPet(int pet) {
  return PetGameData::PetUnlockOrNot.at(pet) == 1;
}

inline std::string levelText(int level) {
  return fmt::format("Lv.{}", level);
}

/// Figures and pages look at the pets' state five times a second.
inline bool isPetTick() {
  constexpr int kFramesPerTick = 6;
  return Time::frameCount() % kFramesPerTick == 0;
}

}  // namespace quillby
