#pragma once

#include "platform/platform.h"

namespace quillby {

class AudioPlayer;
class LevelScneShopManager;
class PetInfoManager;

/// The lottery page, which sells a random pet; one that is owned already gains a level. The pet is
/// saved together with the payment, and only shown later.
class BuyPets : public Component {
 public:
  static constexpr int kPrice = 4000;

  /// A run of pets that are equally rare.
  struct Grade {
    const char* letter;
    int firstPet;
    int lastPet;
    /// In a draw for coins, and in one without charge.
    int percent;
    int freePercent;
  };
  static constexpr std::array<Grade, 3> kGrades{
      {{"A", 9, 10, 1, 20}, {"B", 4, 8, 24, 50}, {"C", 0, 3, 75, 30}}};
  static const Grade& gradeOf(int pet);

  Ref<LevelScneShopManager> ShopPanel;
  Ref<ParticleSystem> Effect;
  /// Plays "hatch" until the result is shown.
  Ref<Animator> egg;
  Ref<Object> label_oldpet;
  Ref<Object> label_newpet;
  std::vector<Ref<Object>> pets;
  /// The page before a draw, and the one after it.
  Ref<Object> PanelBuyPet;
  Ref<Object> PanelBuyPetOver;
  Ref<Object> lvUpgrade;
  Ref<Label> lv_before;
  Ref<Label> lv_after;
  Ref<Label> PetGrade;
  Ref<PetInfoManager> petmanager;
  Ref<AudioPlayer> ap;
  Ref<Object> LuckMoodButton;
  Ref<Object> RewardVideo;

  void onEnable() override;

  void buyPets();
  void buyPets_costRMB();
  void CloseBuyPet();

 private:
  void draw(int Grade::* odds, bool asCompanion);
  void BuyOldPet();
  void BuyNewPet();
  Routine GetPetLater();
  void reveal();
  void ChangePetGrade();
  void showDrawPage();

  int BuyPetId = 0;
  bool hatching_ = false;
};

}  // namespace quillby
