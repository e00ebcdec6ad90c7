#pragma once

#include "map/economy/economy_fixture.h"
#include "pets/skill_rules.h"

namespace quillby {

/// A save in which `pet` is the only one owned, at `level`, and the companion.
inline SaveFile::Values saveWithPet(int pet, int level) {
  std::vector<int> owned(PetGameData::kPetCount, 0);
  std::vector<int> levels(PetGameData::kPetCount, 1);
  owned.at(pet) = 1;
  levels.at(pet) = level;
  return {{"PetsDatas_currentPetId", pet},
          {"PetsDatas_petUnlockOrNot", list_codec::encode(owned)},
          {"PetsDatas_allPetsLv", list_codec::encode(levels)},
          {"playerFirstGame", 1},
          {"global_item_isRated", 1},
          {"GuideDatas_guide_level", Commondata::GameTotalLevelNumber}};
}

}  // namespace quillby
