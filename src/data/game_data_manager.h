#pragma once

#include "data/store/records.h"
#include "platform/platform.h"

namespace quillby {

/// The front of the saved game. It outlives scenes, keeps the static mirrors in step with the
/// records, and offers the changes that the game makes to coins, boosters, hearts, pets and so on.
class GameDataManager : public Component {
 public:
  static inline Ref<GameDataManager> Instance;
  /// The facade of the run, made now if there is none yet. Every scene calls this first.
  static GameDataManager& ensure();

  GlobalDataRecord& data = Records::get().global;
  PetsDataRecord& Petdata = Records::get().pets;
  GuideDataRecord& guidedata = Records::get().guide;
  MissionDataRecord& MissionData = Records::get().missions;
  DailyRewardRecord& rewardData = Records::get().reward;

  void onCreate() override;
  /// Copies the records' values into the static holders.
  void initData();
  /// Back to a fresh install.
  void cleanAllData();

  // Boosters never go below 0; coins and hearts may.
  void addPropertyNumOne(int num);
  void addPropertyNumNine(int num);
  void addPropertyNumH(int num);
  void addPropertyNumV(int num);
  void addPropertyNumRef(int num);
  void addConin_Count(int num);
  void setHeartNum(int num);
  void decrHeartNum();
  [[nodiscard]] int getHeartNum() const { return Commondata::HeartNumber; }
  void setHeartTime(const std::string& time) { data.heart_time = time; }
  [[nodiscard]] std::string getHeartTime() const { return data.heart_time; }

  /// The level chosen to play; 0 when none has been.
  [[nodiscard]] int getLevelNumber() const { return store::getInt(ConfigData::level_name); }
  void setLevelNumber(int level) { store::setInt(ConfigData::level_name, level); }
  /// The highest level open to play.
  [[nodiscard]] int getCurrentLevelNum() const { return data.level_num + 1; }
  /// Sets the highest level won.
  void setLevelNum(int num) { data.level_num = num; }
  [[nodiscard]] int getLevelStars(int level) const;

  void SetCurrentPetId(int PetID);
  [[nodiscard]] int GetCurrentPetId() const { return Petdata.currentPetId; }
  /// Raises the pet by a level, unless it is at the top.
  void ChangePetLevel(int PetID);
  void FirstTakePetValue(int PetId);
  void BuyPets(int PetID);

  void ChangeMusicState(bool Music_state);
  void ChangeSoundState(bool Sound_state);
  void SetisRated() { data.isRated = true; }
  [[nodiscard]] bool GetRateStatus() const { return data.isRated; }

  // The mission, star-mission and spin hints, and the last level index whose guide was finished.
  void ChangeLevelLCookit(bool shown);
  void ChangeLevelLSnow(bool shown);
  void ChangeLevelLSpin(bool shown);
  void ChangeGuideLevelgameL(int levelIndex);

  /// `islock` is 1 for unlocked.
  void UnlockMission(int MissionNum, int islock);
  /// Notes that the mission's reward has been taken.
  void GetMission(int MissionNum);
};

}  // namespace quillby
