#pragma once

#include "data/pet_game_data.h"
#include "platform/platform.h"

namespace quillby {

class AudioPlayer;

/// Shows the companion and its level in the pet room.
class PetRoomScript : public Component {
 public:
  /// A figure for each pet, and last the one for no companion.
  std::vector<Ref<Object>> PetKinds;
  Ref<Label> PetLv;

  void onEnable() override;
  void ChangePetKind(int petID);
};

/// Shows one pet's page with the bar that suits it. Opening the page of an owned pet makes it the
/// companion.
class PetInfoManager : public Component {
 public:
  /// For a pet that is not owned, and for one that is.
  std::array<Ref<Object>, 2> downBars;
  std::vector<Ref<Object>> pets;
  /// Unset on the map.
  Ref<PetRoomScript> petRoom;
  Ref<AudioPlayer> ap;

  /// The lottery may have given the pet that is shown.
  void onEnable() override { showBar(); }
  void onCreate() override { InitPetShow(PetGameData::current_click_pet_ID); }

  /// Leaves the companion as it is.
  void InitPetShow(int petid);
  /// `num` is the pet's index.
  void ShowPetInfo(const std::string& num);

 private:
  void showBar();
};

/// Shows the companion among a set of hidden figures.
class PetChoice : public Component {
 public:
  std::vector<Ref<Object>> Pets;

  void onStart() override;
};

/// Shows a lock on each pet that is not owned.
class PetDataManager : public Component {
 public:
  std::vector<Ref<Object>> PetLocks;

  void onEnable() override { UpgradePetSprite(); }
  void UpgradePetSprite();
};

/// Keeps the label of its own object showing the coins, on the pets' pages.
class PetPanelCoinNum : public Component {
 public:
  void onStart() override;
  void onUpdate() override;
  [[nodiscard]] static std::string getCoinNumberFont();
};

}  // namespace quillby
