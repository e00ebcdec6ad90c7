/*
 * Keeps the saved records and the static mirrors in step. `ensure` makes the single manager and
 * `initData` fills the mirrors from the records; after that, setters for mirrored values write
 * both sides. Pet and mission lists are edited in place instead, and each edit is followed by the
 * record's matching `Set_` call.
 */
#include "data/game_data_manager.h"

#include <limits>

#include "level_ui/tutorial/guide_data.h"

namespace quillby {
namespace {

// For counts that may go below zero; `addTo` then guards only against overflow.
constexpr int kNoFloor = std::numeric_limits<int>::min();

/// Adds to a saved count without overflowing it, and gives the new count.
int addTo(Stored<int>& count, int amount, int floor) {
  // Summed in 64 bits, as the int sum could overflow before the clamp. With floor 0, a count of 3
  // and an amount of -5 give -2, stored as 0; the largest int plus 1 stays the largest int.
  const std::int64_t sum = std::int64_t{count.get()} + amount;
  count = static_cast<int>(std::clamp<std::int64_t>(sum, floor, std::numeric_limits<int>::max()));
  return count;
}

}  // namespace

GameDataManager& GameDataManager::ensure() {
  if (!Instance) {
    // A scene under construction holds `onCreate` back, and its builders need the mirrors now.
    Instance = scenes::create("GameDataManager").add<GameDataManager>();
    // `onCreate` runs this again later, which is only a second copy from the same records.
    Instance->initData();
  }
  return *Instance;
}

void GameDataManager::onCreate() {
  Instance = this;
  // Without this the manager would go with its scene, and `Instance` with it.
  object().keepAcrossScenes();
  initData();
}

void GameDataManager::initData() {
  PropertyData::property_num_one = data.property_num_one;
  PropertyData::property_num_nine = data.property_num_nine;
  PropertyData::property_num_h = data.property_num_h;
  PropertyData::property_num_v = data.property_num_v;
  PropertyData::property_num_ref = data.property_ref;
  Commondata::coin_count = data.coin_count;
  Commondata::HeartNumber = data.heart_num;
  PetGameData::current_click_pet_ID = Petdata.currentPetId;
  // Pet pages index their tables with this, also while there is no companion.
  PetGameData::current_show_pet_id = std::max(Petdata.currentPetId.get(), 0);
  GameData::Music_state = data.isMusicOn;
  GameData::Sound_state = data.isSoundOn;
  Guidedata::guide_and_level = guidedata.guide_level;
  Guidedata::guide_is_select_cookit = guidedata.guide_select_cookit;
  Guidedata::guide_is_select_snow = guidedata.guide_select_snow;
  Guidedata::guide_is_select_spin = guidedata.guide_select_spin;
}

// The order matters: the store is emptied, the records go back to their defaults, and only then
// does `initData` copy those into the mirrors, which would otherwise show the old values.
// `removeAll` also drops the chosen level, which `setLevelNumber` writes straight to the store.
void GameDataManager::cleanAllData() {
  store::removeAll();
  data.ResetAll();
  Petdata.ResetAll();
  guidedata.ResetAll();
  MissionData.ResetAll();
  rewardData.ResetAll();
  initData();
}

void GameDataManager::addPropertyNumOne(int num) {
  // The mirror takes the clamped result, not its own sum: with 2 held and `num` -3, record and
  // mirror both become 0. The other boosters work the same way.
  PropertyData::property_num_one = addTo(data.property_num_one, num, 0);
}

void GameDataManager::addPropertyNumNine(int num) {
  PropertyData::property_num_nine = addTo(data.property_num_nine, num, 0);
}

void GameDataManager::addPropertyNumH(int num) {
  PropertyData::property_num_h = addTo(data.property_num_h, num, 0);
}

void GameDataManager::addPropertyNumV(int num) {
  PropertyData::property_num_v = addTo(data.property_num_v, num, 0);
}

void GameDataManager::addPropertyNumRef(int num) {
  PropertyData::property_num_ref = addTo(data.property_ref, num, 0);
}

// Does not compare the price with the balance: 1000 coins and a `num` of -1800 leave -800.
void GameDataManager::addConin_Count(int num) {
  Commondata::coin_count = addTo(data.coin_count, num, kNoFloor);
}

// Stores `num` as given, with no cap at `ConfigData::maxLife`.
void GameDataManager::setHeartNum(int num) {
  data.heart_num = num;
  Commondata::HeartNumber = num;
}

void GameDataManager::decrHeartNum() {
  // At 0 hearts this gives -1, so a caller that needs a heart must check the count first.
  Commondata::HeartNumber = addTo(data.heart_num, -1, kNoFloor);
}

int GameDataManager::getLevelStars(int level) const {
  // Levels count from 1 and entries from 0, so level 3 reads entry 2, whose first value is the
  // stars. A level outside the list gives 0.
  const bool hasResult = level >= 1 && level <= std::ssize(data.level_infos);
  return hasResult ? data.level_infos[level - 1].at(0) : 0;
}

// Leaves `current_show_pet_id` alone; `initData` is what derives that one from the companion.
void GameDataManager::SetCurrentPetId(int PetID) {
  PetGameData::current_click_pet_ID = PetID;
  Petdata.currentPetId = PetID;
}

void GameDataManager::ChangePetLevel(int PetID) {
  // A reference into the record's list, so the increment changes the list itself. An unknown id
  // makes `at` throw before anything changes.
  int& level = Petdata.allPetsLv.at(PetID);
  if (level < PetGameData::kTopLevel) {
    ++level;
    Petdata.Set_allPetsLv();
  }
}

// Marks the pet with 1; repeating the call changes nothing further.
void GameDataManager::FirstTakePetValue(int PetId) {
  Petdata.FirstTakePet.at(PetId) = 1;
  Petdata.Set_FirstTakePet();
}

void GameDataManager::BuyPets(int PetID) {
  Petdata.petUnlockOrNot.at(PetID) = 1;
  Petdata.Set_petUnlockOrNot();
}

void GameDataManager::ChangeMusicState(bool Music_state) {
  // `AudioPlayer` reads the record, not the mirror, so this write is the one that pauses or
  // resumes the music.
  data.isMusicOn = Music_state;
  GameData::Music_state = Music_state;
}

void GameDataManager::ChangeSoundState(bool Sound_state) {
  data.isSoundOn = Sound_state;
  GameData::Sound_state = Sound_state;
}

void GameDataManager::ChangeLevelLCookit(bool shown) {
  guidedata.guide_select_cookit = shown;
  Guidedata::guide_is_select_cookit = shown;
}

void GameDataManager::ChangeLevelLSnow(bool shown) {
  guidedata.guide_select_snow = shown;
  Guidedata::guide_is_select_snow = shown;
}

void GameDataManager::ChangeLevelLSpin(bool shown) {
  guidedata.guide_select_spin = shown;
  Guidedata::guide_is_select_spin = shown;
}

void GameDataManager::ChangeGuideLevelgameL(int levelIndex) {
  guidedata.guide_level = levelIndex;
  Guidedata::guide_and_level = levelIndex;
}

// Missions count from 0 here, and a number beyond the list throws. `islock` is stored unchecked.
void GameDataManager::UnlockMission(int MissionNum, int islock) {
  MissionData.MissionLockOrNot.at(MissionNum) = islock;
  MissionData.Set_MissionLockOrNot();
}

void GameDataManager::GetMission(int MissionNum) {
  // Only sets the mark; paying the reward is up to the caller.
  MissionData.GetMissionReward.at(MissionNum) = 1;
  MissionData.Set_GetMissionReward();
}

}  // namespace quillby
