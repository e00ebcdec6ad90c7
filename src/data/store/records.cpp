#include "data/store/records.h"

#include "platform/platform.h"
#include "platform/storage/json.h"

namespace quillby {
namespace {

constexpr const char* kDataSet = "Quillby_data";
/// Best stars, best score and wins.
constexpr std::size_t kResultLength = 3;

Records& theRecords() {
  static Records records;
  return records;
}

bool opened = false;

}  // namespace

GlobalDataRecord::GlobalDataRecord() : Record(RecordKeys::global_data_global_item) {
  addList("level_target", level_target, Length::Free);
  addList("level_infos", level_infos, Length::Free);
}

void GlobalDataRecord::repair() {
  for (auto& result : level_infos) {
    result.resize(kResultLength);
  }
  level_num = std::clamp(level_num.get(), 0, Commondata::GameTotalLevelNumber);
}

PetsDataRecord::PetsDataRecord() : Record(RecordKeys::Pets_Data_PetsDatas) {
  addList("petUpdateLvNeedCoin", petUpdateLvNeedCoin, Length::Fixed);
  addList("allPetsLv", allPetsLv, Length::Fixed);
  addList("petUnlockOrNot", petUnlockOrNot, Length::Fixed);
  addList("Skills", Skills, Length::Fixed);
  addList("FirstTakePet", FirstTakePet, Length::Fixed);
}

void PetsDataRecord::repair() {
  if (currentPetId < 0 || currentPetId >= PetGameData::kPetCount) {
    currentPetId = PetGameData::kNoPet;
  }
  for (int& level : allPetsLv) {
    level = std::clamp(level, 1, PetGameData::kTopLevel);
  }
}

MissionDataRecord::MissionDataRecord() : Record(RecordKeys::Mission_data_Get_Mission_Reward) {
  addList("GetMissionReward", GetMissionReward, Length::Fixed);
  addList("MissionLockOrNot", MissionLockOrNot, Length::Fixed);
}

DailyRewardRecord::DailyRewardRecord() : Record(RecordKeys::dailyreward_default_daily_rewardData) {
  addList("isReward", isReward, Length::Fixed);
}

void DailyRewardRecord::repair() {
  days = std::clamp(days.get(), 0, static_cast<int>(isReward.size()));
}

Records& Records::get() {
  if (!opened) {
    open();
  }
  return theRecords();
}

bool Records::open() {
  opened = true;
  Json dataSet;
  try {
    dataSet = Json::parse(resources::readText(kDataSet).value_or(""));
  } catch (const JsonError& error) {
    logging::error("The data store was not initialised: {}: {}", kDataSet, error.what());
    return false;
  }
  if (dataSet.kind() != Json::Kind::Object) {
    logging::error("Status: Something went wrong. Couldn't load Read Scene data!");
    return false;
  }
  Records& records = theRecords();
  records.global.open(dataSet);
  records.pets.open(dataSet);
  records.guide.open(dataSet);
  records.missions.open(dataSet);
  records.reward.open(dataSet);
  return true;
}

void Records::close() {
  opened = false;
}

}  // namespace quillby
