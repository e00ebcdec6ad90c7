/*
 * Declares which lists each record keeps and which numbers they may hold, and opens the records
 * together. Records::get opens them on first use; open parses the data set, opens the five
 * records, then repairs the numbers and switches kept beside them. One Records object serves the
 * whole process, and the `opened` flag decides whether the next get loads it again.
 */
#include "data/store/records.h"

#include "platform/platform.h"
#include "platform/storage/json.h"

namespace quillby {
namespace {

constexpr const char* kDataSet = "Quillby_data";
/// Best stars, best score and wins.
constexpr std::size_t kResultLength = 3;
constexpr int kMostStars = 3;
// For switches kept in number lists: 5 becomes 1 and -1 becomes 0.
constexpr Range kSwitch{0, 1};

/// Numbers that their screens keep beside the records.
constexpr std::array<std::pair<const char*, Range>, 5> kPlainNumbers{{
    {ConfigData::level_name, {0, Commondata::GameTotalLevelNumber}},
    {"SnowTotalNumber", {0, kMostStars* Commondata::GameTotalLevelNumber}},
    {"SnowRewardNomber", {0, std::ssize(SnowMissionGameData::snowNumber)}},
    {"BeatDragonTimes", kCount},
    // The spins of the day, whose price rises with each.
    {"DayIsLucky", kCount},
}};

/// Switches that their screens keep beside the records: a gift, an offer or a first time is done
/// once its switch is not 0, and a daily reminder is pending.
constexpr std::array<const char*, 13> kDoneWhenNotZero{
    {PropertyData::property_name_one, PropertyData::property_name_nine,
     PropertyData::property_name_h, PropertyData::property_name_v, PetGameData::RewardPet_Lv10,
     PetGameData::RewardPet_Lv50, "first_buy_pet", "FreePet1", "FreePet2", "playerFirstGame",
     "IsFirstLoadGame", "FirstShowCross", "HasDailyRewardNotifi"}};
/// The daily reminder is wanted only while this is 1.
constexpr const char* kReminderWanted = "notificationIsClicked";

Records& theRecords() {
  static Records records;
  return records;
}

// Means that an open was tried, not that it succeeded.
bool opened = false;

}  // namespace

GlobalDataRecord::GlobalDataRecord() : Record(RecordKeys::global_data_global_item) {
  // Free, so a saved list may be longer or shorter than the first-run one.
  addList("level_target", level_target, Length::Free);
  addList("level_infos", level_infos, Length::Free);
}

// Works through level_infos by hand because addList applies its range only to flat number lists,
// and the three results of a row have different limits. A row {5, -20} is filled up to {5, -20, 0}
// and becomes {3, 0, 0}; the log shows only the first change, 5 to 3.
void GlobalDataRecord::repair() {
  constexpr std::array<Range, kResultLength> kResultRanges{{{0, kMostStars}, kCount, kCount}};
  std::optional<std::pair<int, int>> repaired;
  for (auto& result : level_infos) {
    result.resize(kResultLength);
    for (std::size_t i = 0; i < kResultLength; ++i) {
      const Range range = kResultRanges.at(i);
      const int kept =
          static_cast<int>(std::clamp<std::int64_t>(result[i], range.lowest, range.highest));
      if (kept != result[i] && !repaired) {
        repaired.emplace(result[i], kept);
      }
      result[i] = kept;
    }
  }
  // One line for the list, however many of its numbers were outside.
  if (repaired) {
    reportRepair(keyOf("level_infos"), repaired->first, repaired->second);
    // Reached only when a number changed; a row that merely changed length is not saved here.
    Set_level_infos();
  }
}

PetsDataRecord::PetsDataRecord() : Record(RecordKeys::Pets_Data_PetsDatas) {
  addList("petUpdateLvNeedCoin", petUpdateLvNeedCoin, Length::Fixed, kCount);
  // Levels start at 1 because entry 0 of a skill table belongs to level 1; a saved 0 becomes 1 and
  // a saved 12 becomes 10.
  addList("allPetsLv", allPetsLv, Length::Fixed, {1, PetGameData::kTopLevel});
  addList("petUnlockOrNot", petUnlockOrNot, Length::Fixed, kSwitch);
  addList("Skills", Skills, Length::Fixed);
  addList("FirstTakePet", FirstTakePet, Length::Fixed, kSwitch);
}

MissionDataRecord::MissionDataRecord() : Record(RecordKeys::Mission_data_Get_Mission_Reward) {
  addList("GetMissionReward", GetMissionReward, Length::Fixed, kSwitch);
  addList("MissionLockOrNot", MissionLockOrNot, Length::Fixed, kSwitch);
}

DailyRewardRecord::DailyRewardRecord() : Record(RecordKeys::dailyreward_default_daily_rewardData) {
  addList("isReward", isReward, Length::Fixed);
}

void DailyRewardRecord::repair() {
  // The list is loaded by now, so its length is final. The length itself is allowed, as the value
  // after the last entry.
  keepInRange(days.key(), {0, std::ssize(isReward)});
}

Records& Records::get() {
  if (!opened) {
    open();
  }
  return theRecords();
}

bool Records::open() {
  // Set before the work, so a data set that cannot be used is reported once and not tried again by
  // each get.
  opened = true;
  Json dataSet;
  try {
    dataSet = Json::parse(resources::readText(kDataSet).value_or(""));
  } catch (const JsonError& error) {
    logging::error("The data store was not initialised: {}: {}", kDataSet, error.what());
    // Returns before a record is opened or a saved value repaired.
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
  // These keys belong to no record, so no Field's load checks them.
  for (const auto& [key, range] : kPlainNumbers) {
    keepInRange(key, range);
  }
  for (const char* key : kDoneWhenNotZero) {
    // A saved 2 becomes 1 here, but 0 for the reminder below, which counts as on only at 1.
    keepSwitch(key, SwitchReading::NotZero);
  }
  keepSwitch(kReminderWanted, SwitchReading::OnlyOne);
  return true;
}

void Records::close() {
  // Leaves the records and the saved values as they are; the next open takes the first-run values
  // and loads again.
  opened = false;
}

}  // namespace quillby
