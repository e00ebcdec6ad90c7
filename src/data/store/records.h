#pragma once

#include "data/game_data.h"
#include "data/pet_game_data.h"
#include "data/store/record.h"

namespace quillby {

/// The keys of the five records.
struct RecordKeys {
  static constexpr const char* global_data_global_item = "global_item";
  static constexpr const char* Pets_Data_PetsDatas = "PetsDatas";
  static constexpr const char* dailyreward_default_daily_rewardData = "rewardData";
  static constexpr const char* Guide_Data_GuideDatas = "GuideDatas";
  static constexpr const char* Mission_data_Get_Mission_Reward = "Get_Mission_Reward";
};

/// The player's switches, purse, boosters, hearts and level results.
class GlobalDataRecord : public Record {
 public:
  GlobalDataRecord();

  Stored<bool> isMusicOn{*this, "isMusicOn"};
  Stored<bool> isSoundOn{*this, "isSoundOn"};
  Stored<bool> isRated{*this, "isRated"};
  Stored<int> coin_count{*this, "coin_count", kCount};
  /// The highest level won.
  Stored<int> level_num{*this, "level_num", {0, Commondata::GameTotalLevelNumber}};
  Stored<int> heart_num{*this, "heart_num", {0, ConfigData::maxLife}};
  Stored<int> property_num_one{*this, "property_num_one", kCount};
  Stored<int> property_num_nine{*this, "property_num_nine", kCount};
  Stored<int> property_num_h{*this, "property_num_h", kCount};
  Stored<int> property_num_v{*this, "property_num_v", kCount};
  Stored<int> property_ref{*this, "property_ref", kCount};
  /// The refill clock in seconds; "0" when no refill runs.
  Stored<std::string> heart_time{*this, "heart_time"};
  std::vector<int> level_target;
  /// The very list of `GameData`: an entry added through one name is there under the other.
  std::vector<std::vector<int>>& level_infos = GameData::level_infos;

  void Set_level_target() const { write("level_target", level_target); }
  void Set_level_infos() const { write("level_infos", level_infos); }

 private:
  void repair() override;
};

/// The companion, and which pets are owned at which level.
class PetsDataRecord : public Record {
 public:
  PetsDataRecord();

  /// A pet, or none when the saved number is no pet's.
  Stored<int> currentPetId{*this,
                           "currentPetId",
                           {PetGameData::kNoPet, PetGameData::kPetCount - 1, PetGameData::kNoPet}};
  std::vector<int>& petUpdateLvNeedCoin = PetGameData::PetUpdateLvNeedCoin;
  std::vector<int>& allPetsLv = PetGameData::AllPetsLv;
  std::vector<int>& petUnlockOrNot = PetGameData::PetUnlockOrNot;
  std::vector<int> Skills;
  std::vector<int>& FirstTakePet = PetGameData::FirstTakePet;

  void Set_petUpdateLvNeedCoin() const { write("petUpdateLvNeedCoin", petUpdateLvNeedCoin); }
  void Set_allPetsLv() const { write("allPetsLv", allPetsLv); }
  void Set_petUnlockOrNot() const { write("petUnlockOrNot", petUnlockOrNot); }
  void Set_Skills() const { write("Skills", Skills); }
  void Set_FirstTakePet() const { write("FirstTakePet", FirstTakePet); }
};

/// Which guides and map hints the player has seen.
class GuideDataRecord : public Record {
 public:
  GuideDataRecord() : Record(RecordKeys::Guide_Data_GuideDatas) {}

  Stored<bool> guide_select_cookit{*this, "guide_select_cookit"};
  Stored<bool> guide_select_snow{*this, "guide_select_snow"};
  Stored<bool> guide_select_spin{*this, "guide_select_spin"};
  /// The index of the last level whose guide was finished; -1 before the first.
  Stored<int> guide_level{*this, "guide_level", {-1, Commondata::GameTotalLevelNumber}};
};

/// Which daily missions are unlocked and which have paid.
class MissionDataRecord : public Record {
 public:
  MissionDataRecord();

  std::vector<int>& GetMissionReward = GameData::GetMissionReward;
  std::vector<int>& MissionLockOrNot = GameData::MissionLockOrNot;

  void Set_GetMissionReward() const { write("GetMissionReward", GetMissionReward); }
  void Set_MissionLockOrNot() const { write("MissionLockOrNot", MissionLockOrNot); }
};

/// The streak of the seven-day reward.
class DailyRewardRecord : public Record {
 public:
  static constexpr int kLastDayOfYear = 366;
  static constexpr int kLastYear = 9999;

  DailyRewardRecord();

  /// The day of the year of the last claim.
  Stored<int> day{*this, "day", {0, kLastDayOfYear}};
  /// The claims in the streak.
  Stored<int> days{*this, "days", kCount};
  Stored<int> year{*this, "year", {0, kLastYear}};
  std::vector<bool> isReward;

  void Set_isReward() const { write("isReward", isReward); }

 private:
  void repair() override;
};

/// The five records of a run. There is one of each and no copies, so a change made anywhere is seen
/// everywhere. A list is changed in place and then saved with its `Set_` operation.
struct Records {
  GlobalDataRecord global;
  PetsDataRecord pets;
  GuideDataRecord guide;
  MissionDataRecord missions;
  DailyRewardRecord reward;

  /// The records, opened when first asked for.
  static Records& get();
  /// Reads the records afresh. Logs the reason and gives false when the first-run data is unusable.
  static bool open();
  /// Makes the next `get` open them again.
  static void close();
};

}  // namespace quillby
