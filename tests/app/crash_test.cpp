#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <set>
#include <thread>

#include "playtest/bot/bot.h"

namespace quillby {
namespace {

/// Buys boosters, spins the wheel and wins a level. One seed makes it the same every time.
void spendAndEarn(const std::filesystem::path& folder, std::function<void()> afterFrame) {
  Driver game({.scene = "map",
               .stored = {{"global_item_coin_count", 50000}, {"GuideDatas_guide_level", 270}},
               .settings = R"({"adNetworkEnabled": false, "videoAdsEnabled": false})",
               .dataFolder = folder,
               .afterFrame = std::move(afterFrame)});
  game.wait(0.5f);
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
  game.tap("Map1(Clone)/1");
  game.tap("PanelPlay/body/play");
  game.waitForScene("GameScene");
  playLevel(game, 1);
  game.wait(5);
}

TEST(CrashSoak, AKilledGameLeavesTheSaveAsSomeFrameLeftIt) {
  constexpr int kKills = 200;
  std::vector<SaveFile::Values> states(1);
  {
    const TempFolder folder;
    spendAndEarn(folder.path(), [&states] {
      if (const auto& values = Engine::current().saveFile().values(); values != states.back()) {
        states.push_back(values);
      }
    });
    ASSERT_EQ(states.back().at("global_item_level_num"), SaveFile::Value(1));
    states.push_back(SaveFile(folder.path()).values());
  }

  // The game says when it reaches a chosen state, and is killed a moment later: often in the middle
  // of saving the next one.
  Random chance(1);
  std::set<std::ptrdiff_t> reached;
  for (int kill = 0; kill < kKills; ++kill) {
    const TempFolder folder;
    const auto& cue = states[chance.range(1, static_cast<int>(states.size()) - 1)];
    std::array<int, 2> signal{};
    ASSERT_EQ(pipe(signal.data()), 0);
    const pid_t game = fork();
    if (game == 0) {
      spendAndEarn(folder.path(), [&] {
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
    std::this_thread::sleep_for(std::chrono::microseconds(chance.range(0, 6000)));
    ::kill(game, SIGKILL);
    waitpid(game, nullptr, 0);

    const auto state = std::ranges::find(states, SaveFile(folder.path()).values());
    ASSERT_NE(state, states.end()) << "kill " << kill;
    ASSERT_GE(state, std::ranges::find(states, cue)) << "kill " << kill << " lost progress";
    reached.insert(state - states.begin());
  }
  EXPECT_GT(reached.size(), states.size() / 2);
}

}  // namespace
}  // namespace quillby
