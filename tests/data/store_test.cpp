/*
 * Checks how saved values are encoded, loaded into the static mirrors such as Commondata and
 * GameData, and repaired when they are damaged. Most tests start a Driver on prepared values, act
 * through GameDataManager and compare the mirrors with the store. Restarting the driver loads the
 * save again, which shows what was really written. The tests also take the log lines, because each
 * repair has to be reported once and not again on the next run.
 */
#include "data/game_data_manager.h"
#include "data/store/list_codec.h"
#include "level_ui/tutorial/guide_data.h"
#include "playtest/driver/driver.h"
#include "playtest/driver/temp_folder.h"

namespace quillby {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Rows = std::vector<std::vector<int>>;

// The bench builds nothing, so the game starts with an empty scene and only the stored data
// matters.
Driver startWith(SaveFile::Values stored = {}) {
  return Driver({.stored = std::move(stored), .bench = [](Object&) {}});
}

// An empty fault means that the text was read, and the text is shown if it was not.
template <class List>
List decoded(std::string_view text) {
  List list;
  EXPECT_EQ(list_codec::read("key", text, list), "") << text;
  return list;
}

/// What is wrong with `text` as a `List`; the list must then be left empty.
template <class List>
std::string faultOf(std::string_view text) {
  // The list starts with three entries, so it is only empty afterwards if the reader has cleared
  // it.
  List list(3);
  const std::string fault = list_codec::read("key", text, list);
  return list.empty() ? fault : "a list was left: " + fault;
}

// Writing and reading are both compared with a fixed text. If they only had to agree with each
// other, a change to both would pass here and still make older saves unreadable.
TEST(ListCodec, ListsHaveTheirStoredForm) {
  const auto expectForm = [](const auto& list, const char* text) {
    EXPECT_EQ(list_codec::encode(list), text);
    EXPECT_EQ(decoded<std::decay_t<decltype(list)>>(text), list);
  };
  expectForm(std::vector{5, -1}, "AQUAAAD/////");
  expectForm(std::vector<int>{}, "AQ==");
  expectForm(std::vector{true, false, true}, "AgMAAAAF");
  expectForm(Rows{{1}, {}}, "CgIAAAABAAAAAAAAAAEAAAA=");
}

// There are two kinds of fault. A text that holds another type of list is named as not being the
// wanted one: the first case is the boolean list from the test above, read as numbers. A text that
// is cut short or no list at all is called corrupt. An empty text is corrupt too, as an empty list
// has a stored form of its own.
TEST(ListCodec, ADamagedListIsNamedAndEmpty) {
  EXPECT_EQ(faultOf<std::vector<int>>("AgMAAAAF"), "key is not a Int32 array");
  EXPECT_EQ(faultOf<std::vector<bool>>("AQ=="), "key is not a boolean array");
  EXPECT_EQ(faultOf<Rows>("AQ=="), "key is not a Int32_2D array");
  const std::string corrupt = "Corrupt preference file for key";
  EXPECT_EQ(faultOf<std::vector<int>>("AQUAAAD/"), corrupt);
  EXPECT_EQ(faultOf<std::vector<bool>>("Av///38F"), corrupt);
  for (const char* text : {"", "not Base64!", "Cg==", "Cv///38=", "CgEAAAD/////", "CgEAAAACAAAA"}) {
    EXPECT_EQ(faultOf<Rows>(text), corrupt) << text;
  }
  // The fault is only returned, and logging it is left to the caller.
  EXPECT_THAT(logging::take(logging::Level::Error), IsEmpty());
}

TEST(GameDataManager, AFreshInstallHasTheFirstRunValuesAndWritesNothingForThem) {
  Driver game = startWith();
  auto& manager = *GameDataManager::Instance;
  EXPECT_EQ(manager.getHeartNum(), 5);
  EXPECT_TRUE(GameData::Music_state && GameData::Sound_state);
  EXPECT_EQ(PetGameData::current_click_pet_ID, PetGameData::kNoPet);
  EXPECT_EQ(PetGameData::current_show_pet_id, 0);
  EXPECT_EQ(PetGameData::AllPetsLv, std::vector<int>(11, 1));
  EXPECT_EQ(Guidedata::guide_and_level, -1);
  EXPECT_EQ(manager.getLevelStars(1), 0);
  manager.addConin_Count(0);
  // Neither the defaults read above nor adding 0 coins may create an entry in the save.
  EXPECT_FALSE(store::has("global_item_coin_count"));
}

TEST(GameDataManager, ChangesReachTheMirrorsAndOutliveTheRun) {
  Driver game = startWith({{"global_item_coin_count", 3}});
  auto& manager = *GameDataManager::Instance;
  // 3 - 5 leaves -2 coins, as the count is not limited when it changes. The property below is held
  // at 0 instead.
  manager.addConin_Count(-5);
  manager.addPropertyNumOne(-5);
  manager.addPropertyNumRef(2);
  manager.decrHeartNum();
  manager.BuyPets(4);
  manager.SetCurrentPetId(4);
  // Twelve raises from level 1 would reach 13, but a pet stops at level 10.
  for (int i = 0; i < 12; ++i) {
    manager.ChangePetLevel(4);
  }
  manager.UnlockMission(6, 1);
  manager.ChangeLevelLSpin(true);
  GameData::level_infos.push_back({3, 1200, 2});
  // The row was added to the mirror directly, so it has to be saved by this call or it would be
  // lost at the restart.
  manager.data.Set_level_infos();

  // The first round sees the values in memory, and the second sees what the restart has read from
  // the save.
  for (int run = 0; run < 2; ++run) {
    // Coins below 0 are brought back to 0 when the save is next read.
    EXPECT_EQ(Commondata::coin_count, run == 0 ? -2 : 0);
    EXPECT_EQ(PropertyData::property_num_one, 0);
    EXPECT_EQ(PropertyData::property_num_ref, 3);
    EXPECT_EQ(Commondata::HeartNumber, 4);
    EXPECT_EQ(PetGameData::current_click_pet_ID, 4);
    EXPECT_EQ(PetGameData::PetUnlockOrNot[4], 1);
    EXPECT_EQ(PetGameData::AllPetsLv[4], 10);
    EXPECT_EQ(GameData::MissionLockOrNot[6], 1);
    EXPECT_TRUE(Guidedata::guide_is_select_spin);
    // Level 1 is the first row, and its stars are the first number in it.
    EXPECT_EQ(GameDataManager::Instance->getLevelStars(1), 3);
    game.restart();
  }

  // There are two restarts but only one warning, since the first restart also saves the corrected
  // 0.
  EXPECT_THAT(logging::take(logging::Level::Warning),
              ElementsAre(HasSubstr("global_item_coin_count was -2")));
  GameDataManager::Instance->setLevelNumber(9);
  GameDataManager::Instance->cleanAllData();
  EXPECT_THAT(game.engine().saveFile().values(), IsEmpty());
  EXPECT_EQ(Commondata::HeartNumber, 5);
  EXPECT_THAT(PetGameData::AllPetsLv, Each(1));
  EXPECT_THAT(GameData::level_infos, IsEmpty());
}

TEST(GameDataManager, ASwitchSetInALevelCanBeSetBackInTheMenu) {
  Driver game = startWith();
  // This changes the record behind the mirror's back, and the mirror still says that music is on.
  // Switching it on must write 1 all the same, and not be skipped as no change.
  Records::get().global.isMusicOn = false;
  GameDataManager::Instance->ChangeMusicState(true);
  EXPECT_EQ(store::getInt("global_item_isMusicOn"), 1);
}

TEST(GameDataManager, ADamagedSaveIsBroughtIntoShape) {
  Driver game = startWith({{"PetsDatas_allPetsLv", list_codec::encode(std::vector{0, 4, 99})},
                           {"PetsDatas_petUnlockOrNot", "rubbish"},
                           {"PetsDatas_currentPetId", 11},
                           {"rewardData_isReward", 7},
                           {"rewardData_days", 40},
                           {"global_item_heart_num", "five"},
                           {"global_item_level_infos", list_codec::encode(Rows{{}, {2}})}});
  auto& manager = *GameDataManager::Instance;
  // Levels are brought into 1 to 10, and missing pets are filled in at level 1 up to all eleven.
  EXPECT_THAT(PetGameData::AllPetsLv, ElementsAre(1, 4, 10, 1, 1, 1, 1, 1, 1, 1, 1));
  EXPECT_EQ(PetGameData::PetUnlockOrNot, std::vector<int>(11));
  EXPECT_EQ(manager.GetCurrentPetId(), PetGameData::kNoPet);
  // This 7 is the length that the list has by default. The stored 7 is a number where a list
  // belongs, and is one of the three errors below.
  EXPECT_EQ(manager.rewardData.isReward.size(), 7);
  EXPECT_EQ(manager.rewardData.days.get(), 7);
  EXPECT_EQ(manager.getHeartNum(), 5);
  // Short rows are filled out with 0 to three numbers, and no line in the log is expected for
  // that.
  EXPECT_EQ(GameData::level_infos, (Rows{{0, 0, 0}, {2, 0, 0}}));
  EXPECT_EQ(logging::take(logging::Level::Error).size(), 3);
  EXPECT_THAT(logging::take(logging::Level::Warning),
              ElementsAre(HasSubstr("PetsDatas_currentPetId"), HasSubstr("PetsDatas_allPetsLv"),
                          HasSubstr("rewardData_days")));
}

// A list that cannot be read is damage: the save is kept aside as it was found, and said once.
TEST(GameDataManager, AListThatCannotBeReadIsKeptAsideAndSaidOnce) {
  struct Case {
    SaveFile::Value stored;
    const char* said;
    /// A bit flipped in the file at the start of the stored text, which the checksum finds first.
    bool flipped = false;
  };
  const std::vector<Case> cases{
      {list_codec::encode(std::vector{3, 1200, 2}),
       "global_item_level_infos is not a Int32_2D array"},
      {"Cg==", "Corrupt preference file for global_item_level_infos"},
      {7, "The saved value of global_item_level_infos is of the wrong kind"},
      {list_codec::encode(Rows{{3, 1200, 2}}), "does not match its checksum", true}};
  for (const Case& damaged : cases) {
    SCOPED_TRACE(damaged.said);
    const TempFolder place;
    const auto file = place.path() / SaveFile::kFileName;
    {
      // The inner block closes the save before its file is read and changed below.
      SaveFile save(place.path());
      save.set("global_item_coin_count", 900);
      save.set("global_item_level_infos", damaged.stored);
    }
    if (damaged.flipped) {
      std::string bytes = readFile(file).value();
      // Works only for a case whose stored value is a text, because std::get throws for any other
      // kind. Here that is the last one.
      bytes[bytes.find(std::get<std::string>(damaged.stored))] ^= 0x01;
      ASSERT_TRUE(writeFile(file, bytes));
    }
    // Taken after the damage and before the game starts, so the copy kept aside can be compared
    // byte for byte with what the game found.
    const auto found = readFile(file);
    Driver game({.dataFolder = place.path(), .bench = [](Object&) {}});
    EXPECT_THAT(logging::take(logging::Level::Error),
                ElementsAre(AllOf(HasSubstr(damaged.said), HasSubstr("save-unreadable-1.sqlite"))));
    EXPECT_EQ(readFile(place.path() / "save-unreadable-1.sqlite"), found);
    // One unreadable list does not cost the player the rest: the coins are still read.
    EXPECT_EQ(Commondata::coin_count, 900);
    EXPECT_THAT(GameData::level_infos, IsEmpty());
    // Saves a new list in place of the lost one. The next start must find it, report nothing and
    // leave the copy kept aside as it was.
    GameData::level_infos.push_back({2, 500, 1});
    GameDataManager::Instance->data.Set_level_infos();
    game.step();
    game.restart();
    EXPECT_THAT(logging::take(logging::Level::Error), IsEmpty());
    EXPECT_EQ(GameDataManager::Instance->getLevelStars(1), 2);
    EXPECT_EQ(Commondata::coin_count, 900);
    EXPECT_EQ(readFile(place.path() / "save-unreadable-1.sqlite"), found);
  }
}

TEST(GameDataManager, EveryNumberSavedOutsideItsRangeIsBroughtIntoItWithOneLine) {
  // Wider than 32 bits can hold, so a number cut down to an int would show up as a wrong value.
  constexpr std::int64_t kWide = 3'000'000'000;
  constexpr std::int64_t kMost = std::numeric_limits<int>::max();
  struct Case {
    const char* key;
    SaveFile::Value saved;
    std::int64_t kept;
  };
  // The large values are chosen for what a cut to 32 bits would make of them: 2^32 + 7 would
  // become 7, 2^40 would become pet 0, and 2^32 would turn a gift already given into one still
  // open. Each has to be judged at its full width first.
  const std::vector<Case> cases{
      {"global_item_coin_count", kWide, kMost},
      {"global_item_property_num_one", -4, 0},
      {"global_item_property_num_nine", (std::int64_t{1} << 32) + 7, kMost},
      {"global_item_property_ref", -kWide, 0},
      {"global_item_heart_num", 999, 5},
      {"global_item_level_num", -3, 0},
      {"global_item_isMusicOn", 7, 0},
      {"GuideDatas_guide_level", 9999, 270},
      // A number that is no pet's is none, also when it is wider than 32 bits.
      {"PetsDatas_currentPetId", std::int64_t{1} << 40, -1},
      {"rewardData_day", 400, 366},
      {"SnowTotalNumber", -4, 0},
      {"BeatDragonTimes", std::int64_t{1} << 40, kMost},
      {"RozaRuvov_Level_Name", 5000, 270},
      {"DayIsLucky", -2, 0},
      // A gift, offer or first time counts as done whenever it is not 0, and stays done.
      {"pro_one", -3, 1},
      {"pro_v", 2, 1},
      {"RewardPet_Lv50", std::int64_t{1} << 32, 1},
      {"first_buy_pet", -1, 1},
      {"FreePet2", 7, 1},
      {"IsFirstLoadGame", 9, 1},
      {"FirstShowCross", -kWide, 1},
      {"HasDailyRewardNotifi", 3, 1},
      // Reminders are wanted only while this is 1.
      {"notificationIsClicked", -3, 0},
  };
  // These four are kept out of the table because three are lists and the number has a check of its
  // own below. Each of them is out of range as well and adds one warning.
  SaveFile::Values stored{
      {"SnowRewardNomber", 99},
      {"PetsDatas_petUnlockOrNot", list_codec::encode(std::vector{0, 1, 7, -1})},
      {"Get_Mission_Reward_GetMissionReward", list_codec::encode(std::vector{2, 0, 0})},
      {"global_item_level_infos", list_codec::encode(Rows{{7, -5, 2}, {3, 100, -1}})}};
  for (const Case& number : cases) {
    stored[number.key] = number.saved;
  }
  Driver game = startWith(stored);
  for (const Case& number : cases) {
    EXPECT_EQ(store::findNumber(number.key), number.kept) << number.key;
  }
  EXPECT_EQ(store::getInt("SnowRewardNomber"), 16);
  EXPECT_EQ(Commondata::coin_count, kMost);
  EXPECT_EQ(Commondata::HeartNumber, 5);
  EXPECT_EQ(PetGameData::PetUnlockOrNot, (std::vector{0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(GameData::GetMissionReward, (std::vector{1, 0, 0, 0, 0, 0, 0}));
  // Stars are held to 0 to 3 and the other two numbers to 0 or more, so {7, -5, 2} becomes {3, 0,
  // 2}.
  EXPECT_EQ(GameData::level_infos, (Rows{{3, 0, 2}, {3, 100, 0}}));

  std::vector<std::string> lines = logging::take(logging::Level::Warning);
  // One line for each key in the table and one for each of the four keys above, so a list with
  // several bad entries is still reported only once.
  EXPECT_EQ(lines.size(), cases.size() + 4);
  for (const auto& [key, value] : stored) {
    EXPECT_EQ(std::ranges::count_if(lines,
                                    [&](const std::string& line) {
                                      return line.find(key + " was") != std::string::npos;
                                    }),
              1)
        << key;
  }
  // The numbers were saved as they were brought, so the next run has nothing to say.
  game.restart();
  EXPECT_THAT(logging::take(logging::Level::Warning), IsEmpty());
  EXPECT_EQ(GameData::level_infos, (Rows{{3, 0, 2}, {3, 100, 0}}));
}

}  // namespace
}  // namespace quillby
