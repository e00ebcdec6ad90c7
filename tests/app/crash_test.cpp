#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <set>
#include <thread>

#include "data/game_data.h"
#include "data/store/list_codec.h"
#include "playtest/bot/bot.h"

namespace quillby {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kGiftLevel = 5;
constexpr const char* kGiftKey = "pro_one";
constexpr const char* kGiftBoosters = "global_item_property_num_one";
/// The gift's flight, before the win panel shows.
constexpr std::int64_t kGiftFrames = 2 * Time::kFramesPerSecond;
constexpr std::array kBoosterKeys{kGiftBoosters, "global_item_property_num_nine",
                                  "global_item_property_num_h", "global_item_property_num_v",
                                  "global_item_property_ref"};

/// Claims the daily reward and two star rewards, buys boosters, spins the wheel, and wins a level
/// whose first win gives boosters. One seed makes it the same every time.
void spendClaimAndWin(const std::filesystem::path& folder, std::function<void()> afterFrame) {
  SaveFile::Values stored{{"global_item_coin_count", 50000},
                          {"global_item_level_num", kGiftLevel - 1},
                          {"GuideDatas_guide_level", Commondata::GameTotalLevelNumber},
                          {"SnowTotalNumber", 41},
                          {"global_item_isRated", 1},
                          {"playerFirstGame", 1}};
  for (const char* booster : kBoosterKeys) {
    stored[booster] = 1;
  }
  Driver game({.scene = "LoadScene",
               .sketches = {{kGiftLevel,
                             "moves 6\ngoals r:3\n"
                             "r r b r y\ng y g y b\ny b y b g\nb g b g y"}},
               .stored = std::move(stored),
               .settings = R"({"adNetworkEnabled": false, "videoAdsEnabled": false})",
               .dataFolder = folder,
               .afterFrame = std::move(afterFrame)});
  game.tap("MainPanel/bottom/play");
  game.tap("RoomPanel/bottom/play");
  game.waitFor("PanelDailyReward/claim");
  game.tap("PanelDailyReward/claim");
  game.tap("PanelDailyReward/close");
  game.tap("BottomBar/milestones");
  for (int claim = 0; claim < 2; ++claim) {
    game.tap("PanelSnowMission/claim");
    game.waitUntil([&] { return !game.isVisible("PanelSnowMission/shield"); });
  }
  game.back();
  game.wait(1);
  game.tap("BottomBar/shop");
  game.wait(1);
  for (int purchase = 0; purchase < 3; ++purchase) {
    game.tap("package1/buy");
    game.wait(3);
  }
  game.back();
  game.tap("BottomBar/spin");
  for (int spin = 0; spin < 3; ++spin) {
    game.tap("PanelLucky/spin");
    game.waitFor("PanelLucky/prize");
    game.waitUntil([&] { return !game.isVisible("PanelLucky/prize"); });
  }
  game.back();
  game.wait(1);
  game.tap(fmt::format("Map1(Clone)/{}", kGiftLevel));
  game.tap("PanelPlay/body/play");
  game.waitForScene("GameScene");
  game.waitUntil(Driver::isPlayersTurn, "the first turn");
  game.swap({4, 4}, {3, 4});
  game.waitFor("GameWinPanel/ButtonGroup");
  game.wait(2);
}

std::int64_t numberIn(const SaveFile::Values& save, const std::string& key) {
  const auto entry = save.find(key);
  const auto* number = entry != save.end() ? std::get_if<std::int64_t>(&entry->second) : nullptr;
  return number != nullptr ? *number : 0;
}

std::int64_t winsOf(const SaveFile::Values& save, int level) {
  const auto entry = save.find("global_item_level_infos");
  std::vector<std::vector<int>> results;
  if (entry != save.end()) {
    list_codec::decode(entry->first, std::get<std::string>(entry->second), results);
  }
  return level <= std::ssize(results) ? results[level - 1].at(2) : 0;
}

std::int64_t boostersIn(const SaveFile::Values& save) {
  std::int64_t boosters = 0;
  for (const char* key : kBoosterKeys) {
    boosters += numberIn(save, key);
  }
  return boosters;
}

/// What is wrong with one frame's save, that followed `before`: coins spent with nothing given for
/// them, something given for nothing, or a win without its gift. Empty when it is whole. Coins
/// that are matched on the board come `inLevel`.
std::string troubleIn(const SaveFile::Values& before, const SaveFile::Values& after, bool inLevel) {
  const auto changed = [&](const std::string& key) {
    return before.contains(key) != after.contains(key) ||
           (before.contains(key) && before.at(key) != after.at(key));
  };
  const std::int64_t coins =
      numberIn(after, "global_item_coin_count") - numberIn(before, "global_item_coin_count");
  const std::int64_t boosters = boostersIn(after) - boostersIn(before);
  const bool spinPaid = !before.contains("LuckyUnpaidAngle") && after.contains("LuckyUnpaidAngle");
  const bool prizePaid = before.contains("LuckyUnpaidAngle") && !after.contains("LuckyUnpaidAngle");
  const bool won = winsOf(after, kGiftLevel) > winsOf(before, kGiftLevel);
  const bool firstWin = won && winsOf(before, kGiftLevel) == 0;
  const bool gift = numberIn(before, kGiftKey) == 0 && numberIn(after, kGiftKey) == 1;
  const bool claimed = changed("rewardData_days") || changed("SnowRewardNomber");

  if (coins < 0 && boosters <= 0 && !spinPaid) {
    return fmt::format("{} coins were spent and nothing given for them", -coins);
  }
  if ((coins > 0 || boosters > 0) && coins >= 0 && !prizePaid && !gift && !won && !claimed &&
      !(inLevel && boosters == 0)) {
    return fmt::format("{} coins and {} boosters came for nothing", coins, boosters);
  }
  if (firstWin != gift) {
    return firstWin ? "the first win came without its gift" : "the gift came without its win";
  }
  if (gift && numberIn(after, kGiftBoosters) - numberIn(before, kGiftBoosters) != 3) {
    return "the gift was not three boosters";
  }
  if (won && coins <= 0) {
    return "the win came without its coins";
  }
  return "";
}

std::string changes(const SaveFile::Values& before, const SaveFile::Values& after) {
  std::string text;
  for (const auto& [key, value] : after) {
    if (!before.contains(key) || before.at(key) != value) {
      text += " " + key;
    }
  }
  return text;
}

// The real scenes, in a process of their own, are killed at random moments while they buy, claim,
// win and hand out a gift. Every save that a kill leaves must be one that a whole frame left, and
// every frame's save must follow from the one before by whole steps.
TEST(CrashSoak, AKilledGameLeavesTheSaveAsSomeWholeFrameLeftIt) {
  constexpr int kKills = 240;
  constexpr std::uint64_t kSeed = 1;
  const auto deadline = Clock::now() + std::chrono::minutes(4);
  std::vector<SaveFile::Values> states(1);
  // When the gift is given with the win, and when its flight has ended, in frames and in time.
  std::optional<std::pair<std::int64_t, Clock::time_point>> giftBegan;
  Clock::duration giftTime{};
  {
    const TempFolder folder;
    spendClaimAndWin(folder.path(), [&] {
      if (const auto& values = Engine::current().saveFile().values(); values != states.back()) {
        states.push_back(values);
      }
      if (!giftBegan && numberIn(states.back(), kGiftKey) == 1) {
        giftBegan.emplace(Time::frameCount(), Clock::now());
      }
      if (giftBegan && Time::frameCount() == giftBegan->first + kGiftFrames) {
        giftTime = Clock::now() - giftBegan->second;
      }
    });
    ASSERT_EQ(winsOf(states.back(), kGiftLevel), 1);
    ASSERT_EQ(SaveFile(folder.path()).values(), states.back());
  }
  for (std::size_t i = 2; i < states.size(); ++i) {
    const bool inLevel = numberIn(states[i - 1], "RozaRuvov_Level_Name") == kGiftLevel &&
                         winsOf(states[i - 1], kGiftLevel) == 0;
    ASSERT_EQ(troubleIn(states[i - 1], states[i], inLevel), "")
        << "frame " << i << " saved" << changes(states[i - 1], states[i]);
  }
  const auto won = std::ranges::find_if(
      states, [](const SaveFile::Values& state) { return winsOf(state, kGiftLevel) > 0; });
  ASSERT_NE(won, states.end());
  ASSERT_GT(giftTime.count(), 0);

  // The game says when it reaches a chosen state, and is killed a moment later: often in the middle
  // of saving the next one, and every fourth time while the gift is on its way.
  Random chance(kSeed);
  std::set<std::ptrdiff_t> reached;
  int kills = 0;
  int duringGift = 0;
  for (; kills < kKills && Clock::now() < deadline; ++kills) {
    const TempFolder folder;
    const bool atGift = kills % 4 == 0;
    const auto& cue = atGift ? *won : states[chance.range(1, static_cast<int>(states.size()) - 1)];
    const auto giftMicroseconds =
        std::chrono::duration_cast<std::chrono::microseconds>(giftTime).count();
    const int delay = chance.range(0, atGift ? static_cast<int>(giftMicroseconds) : 6000);
    std::array<int, 2> signal{};
    ASSERT_EQ(pipe(signal.data()), 0);
    const pid_t game = fork();
    if (game == 0) {
      spendClaimAndWin(folder.path(), [&] {
        if (Engine::current().saveFile().values() == cue) {
          close(std::exchange(signal[1], -1));
        }
      });
      _exit(0);
    }
    close(signal[1]);
    char nothing = 0;
    std::ignore = read(signal[0], &nothing, 1);
    close(signal[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(delay));
    ::kill(game, SIGKILL);
    waitpid(game, nullptr, 0);

    const auto state = std::ranges::find(states, SaveFile(folder.path()).values());
    ASSERT_NE(state, states.end()) << "kill " << kills << ", seed " << kSeed;
    ASSERT_GE(state, std::ranges::find(states, cue)) << "kill " << kills << " lost progress";
    reached.insert(state - states.begin());
    duringGift += atGift && state == won ? 1 : 0;
  }
  EXPECT_GE(kills, kKills / 4) << "too few kills in the time";
  EXPECT_GT(duringGift, 0);
  EXPECT_GT(reached.size(), states.size() / 3);
}

}  // namespace
}  // namespace quillby
