#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <set>

#include "data/game_data.h"
#include "data/store/list_codec.h"
#include "engine/game_manager.h"
#include "goals/winning_conditions.h"
#include "level_ui/game_ui_manager.h"
#include "playtest/bot/bot.h"
#include "support/save_killer.h"

namespace quillby {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kGiftLevel = 5;
constexpr const char* kGiftKey = "pro_one";
constexpr const char* kGiftBoosters = "global_item_property_num_one";
/// The gift's flight, before the win panel shows.
constexpr int kGiftFrames = 2 * Time::kFramesPerSecond;
/// The ending of the level, from its win to the gift, with its bonus, is longer than this.
constexpr int kShortestEndingFrames = 3 * Time::kFramesPerSecond;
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
    EXPECT_EQ(list_codec::read(entry->first, std::get<std::string>(entry->second), results), "");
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
      (!inLevel || boosters != 0)) {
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

/// Where in its frame a game is killed.
enum class Moment { BeforeSaving, WhileSaving, AfterSaving };

/// One frame of the rehearsal: the state that it left, how many writes and flushes its save made,
/// and where the level stood at its end.
struct Frame {
  std::size_t state;
  int writes;
  bool decidesTheWin = false;
  bool showsTheWin = false;
};

bool isInTheLevel() {
  return scenes::currentName() == "GameScene" && QVXUtils::wc && QVXUtils::wc->gum;
}

/// Whether the level is won, though its ending may not have begun, and whether its panel shows.
std::pair<bool, bool> winInTheLevel() {
  if (!isInTheLevel()) {
    return {false, false};
  }
  return {QVXUtils::wc->isWonAsItStands(), QVXUtils::gm->gum->GameWinPanel->activeSelf()};
}

int firstFrameThat(const std::vector<Frame>& frames, const std::function<bool(const Frame&)>& is) {
  return static_cast<int>(std::ranges::find_if(frames, is) - frames.begin());
}

// The real scenes, in a process of their own, are killed at chosen moments while they buy, claim,
// win and hand out a gift: in a frame drawn with a fixed seed, before, during or after that frame's
// save. Every save that a kill leaves must be the one that the frame before left, or that frame's
// own; every frame's save must follow from the one before by whole steps; and from the frame in
// which the level is won, through its ending and its gift, the save holds the win.
TEST(CrashSoak, AKilledGameLeavesTheSaveAsSomeWholeFrameLeftIt) {
  constexpr int kKills = 240;
  constexpr std::uint64_t kSeed = 1;
  const auto deadline = Clock::now() + std::chrono::minutes(4);
  std::vector<SaveFile::Values> states(1);
  // Whether the frame that left each state was one of the level's.
  std::vector<bool> leftInTheLevel(1);
  // Frame 0 is the start, before anything is saved.
  std::vector<Frame> frames{{0, 0}};
  {
    const TempFolder folder;
    SaveKiller counter;
    spendClaimAndWin(folder.path(), [&] {
      if (const auto& values = Engine::current().saveFile().values(); values != states.back()) {
        states.push_back(values);
        leftInTheLevel.push_back(isInTheLevel());
      }
      const auto [decided, shown] = winInTheLevel();
      frames.push_back({states.size() - 1, counter.writesThisFrame(), decided, shown});
      counter.frameEnded();
    });
    ASSERT_EQ(winsOf(states.back(), kGiftLevel), 1);
    ASSERT_EQ(SaveFile(folder.path()).values(), states.back());
  }
  for (std::size_t i = 2; i < states.size(); ++i) {
    const std::string trouble = troubleIn(states[i - 1], states[i], leftInTheLevel[i]);
    if (!trouble.empty()) {
      ADD_FAILURE() << "save " << i << ": " << trouble << "; it changed"
                    << changes(states[i - 1], states[i]);
      break;
    }
  }
  const int wonFrame = firstFrameThat(
      frames, [&](const Frame& frame) { return winsOf(states[frame.state], kGiftLevel) > 0; });
  const int panelFrame = firstFrameThat(frames, &Frame::showsTheWin);
  ASSERT_LT(wonFrame, std::ssize(frames));
  EXPECT_EQ(wonFrame, firstFrameThat(frames, &Frame::decidesTheWin))
      << "the win is saved in the frame in which it is decided";
  ASSERT_GE(panelFrame, wonFrame + kShortestEndingFrames + kGiftFrames)
      << "the ending plays after the win";
  ASSERT_LE(panelFrame + Time::kFramesPerSecond, std::ssize(frames));
  std::vector<int> savingFrames;
  for (int frame = 1; frame < std::ssize(frames); ++frame) {
    if (frames[frame].writes > 0) {
      savingFrames.push_back(frame);
    }
  }

  // Every fourth kill falls in the ending or the gift's flight, from the frame of the win on; the
  // others in a frame that saves.
  Random chance(kSeed);
  std::set<std::size_t> reached;
  int kills = 0;
  int inTheEnding = 0;
  int inFlight = 0;
  int whileSaving = 0;
  for (; kills < kKills && Clock::now() < deadline; ++kills) {
    const int frame = kills % 4 == 0 ? chance.range(wonFrame, panelFrame + Time::kFramesPerSecond)
                                     : chance.pick(savingFrames);
    const int writes = frames[frame].writes;
    auto moment = static_cast<Moment>(chance.range(0, 3));
    if (moment == Moment::WhileSaving && writes < 2) {
      moment = Moment::AfterSaving;
    }
    const int write = moment == Moment::BeforeSaving  ? 1
                      : moment == Moment::WhileSaving ? chance.range(2, writes + 1)
                                                      : 0;
    const TempFolder folder;
    // What the killed game leaves in its own temporary folders goes with this one.
    const TempFolder scratch;
    const pid_t game = fork();
    if (game == 0) {
      setenv("TMPDIR", scratch.path().c_str(), 1);
      SaveKiller killer;
      killer.arm(frame, write);
      spendClaimAndWin(folder.path(), [&] { killer.frameEnded(); });
      _exit(0);
    }
    int status = 0;
    waitpid(game, &status, 0);
    const std::string kill =
        write > 0 ? fmt::format("kill {} (seed {}) in frame {}, before write {} of {}", kills,
                                kSeed, frame, write, writes)
                  : fmt::format("kill {} (seed {}) at the end of frame {}", kills, kSeed, frame);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << kill << ": the game ended with status " << status;

    const SaveFile::Values found = SaveFile(folder.path()).values();
    const std::size_t before = frames[frame - 1].state;
    const std::size_t after = frames[frame].state;
    const bool asBefore = found == states[before];
    const bool asAfter = found == states[after];
    const bool whole = moment == Moment::BeforeSaving  ? asBefore
                       : moment == Moment::AfterSaving ? asAfter
                                                       : asBefore || asAfter;
    constexpr std::array kWhichFrame{"the frame before", "the frame before or the frame itself",
                                     "the frame itself"};
    ASSERT_TRUE(whole) << kill << ": the save is not what "
                       << kWhichFrame.at(static_cast<std::size_t>(moment)) << " left";
    ASSERT_EQ(winsOf(found, kGiftLevel) > 0, numberIn(found, kGiftKey) == 1)
        << kill << ": the save holds a first win and its gift only together";
    if (frame > wonFrame) {
      ASSERT_EQ(winsOf(found, kGiftLevel), 1) << kill << ": the win is lost";
    }
    reached.insert(found == states[after] ? after : before);
    const int giftFrame = panelFrame - kGiftFrames;
    inTheEnding += frame > wonFrame && frame < giftFrame ? 1 : 0;
    inFlight += frame >= giftFrame && frame < panelFrame ? 1 : 0;
    whileSaving += moment == Moment::WhileSaving ? 1 : 0;
  }
  EXPECT_GE(kills, kKills / 4) << "too few kills in the time";
  EXPECT_GT(inTheEnding, 0);
  EXPECT_GT(inFlight, 0);
  EXPECT_GT(whileSaving, 0);
  EXPECT_GT(reached.size(), states.size() / 3);
}

}  // namespace
}  // namespace quillby
