#pragma once

#include <array>
#include <vector>

namespace quillby {

/// The pets' state between scenes, and the values of their skills.
struct PetGameData {
  static constexpr int kPetCount = 11;
  static constexpr int kNoPet = -1;
  static constexpr int kTopLevel = 10;
  static constexpr const char* RewardPet_Lv10 = "RewardPet_Lv10";
  static constexpr const char* RewardPet_Lv50 = "RewardPet_Lv50";

  /// A skill's value at each pet level; level 1 is entry 0.
  using SkillTable = std::array<int, kTopLevel>;
  static constexpr SkillTable Pet1Skill{30, 32, 34, 36, 39, 41, 43, 45, 47, 50};
  static constexpr SkillTable Pet2Skill{40, 39, 38, 37, 36, 35, 34, 33, 32, 30};
  static constexpr SkillTable Pet4Skill{200, 210, 220, 230, 245, 255, 265, 275, 285, 300};
  static constexpr SkillTable Pet5Skill_1{150, 170, 190, 210, 240, 260, 280, 300, 320, 350};
  static constexpr SkillTable Pet5Skill_2{150, 150, 150, 150, 150, 145, 140, 135, 130, 125};
  static constexpr SkillTable Pet6Skill_1{50, 51, 52, 53, 54, 55, 56, 57, 58, 60};
  static constexpr SkillTable Pet6Skill_2{40, 40, 40, 40, 40, 42, 44, 46, 48, 50};
  static constexpr SkillTable Pet7Skill_1{40, 39, 38, 37, 36, 35, 34, 33, 32, 30};
  static constexpr SkillTable Pet7Skill_2{200, 200, 200, 200, 200, 220, 240, 260, 280, 300};
  static constexpr SkillTable Pet8Skill_1{30, 32, 34, 36, 39, 41, 43, 45, 47, 50};
  static constexpr SkillTable Pet8Skill_2{150, 150, 150, 150, 150, 145, 140, 135, 130, 125};
  static constexpr SkillTable Pet9Skill_1{30, 32, 34, 36, 39, 41, 43, 45, 47, 50};
  static constexpr SkillTable Pet9Skill_2{40, 40, 40, 40, 40, 38, 36, 34, 32, 30};
  static constexpr SkillTable Pet10Skill_1{40, 38, 36, 34, 32, 30, 28, 26, 24, 20};
  static constexpr SkillTable Pet10Skill_2{200, 200, 200, 200, 200, 210, 220, 230, 240, 250};
  static constexpr SkillTable Pet10Skill_3{50, 50, 50, 50, 50, 50, 50, 50, 60, 70};
  static constexpr SkillTable Pet11Skill_1{150, 140, 130, 120, 110, 100, 90, 80, 70, 60};
  static constexpr SkillTable Pet11Skill_2{50, 50, 50, 50, 50, 50, 55, 60, 65, 70};
  static constexpr SkillTable Pet11Skill_3{350, 350, 350, 350, 350, 350, 350, 350, 360, 370};

  /// The start menu's exit panel is open.
  static inline bool exit_game = false;
  /// The companion.
  static inline int current_click_pet_ID = kNoPet;
  /// The pet whose page is shown; always a real one.
  static inline int current_show_pet_id = 0;
  static inline int current_show_pet_skill = 1;
  /// This list and the next three are the pet record's own.
  static inline std::vector<int> AllPetsLv;
  /// Entry L is the price of going from level L to the next.
  static inline std::vector<int> PetUpdateLvNeedCoin;
  static inline std::vector<int> PetUnlockOrNot;
  static inline std::vector<int> FirstTakePet;
  /// The pet drawn by the lottery.
  static inline int BuyRandomPetId = 0;
  /// The start menu's page: 0 the menu, 1 the pet room, 2 a pet's page, 3 the purchase page.
  static inline int CurrentPageStay = 0;

  static void reset() {
    exit_game = false;
    current_click_pet_ID = kNoPet;
    current_show_pet_id = BuyRandomPetId = CurrentPageStay = 0;
    current_show_pet_skill = 1;
    AllPetsLv = PetUpdateLvNeedCoin = PetUnlockOrNot = FirstTakePet = {};
  }
};

}  // namespace quillby
