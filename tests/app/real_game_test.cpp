#include <fcntl.h>

#include "level_ui/game_ui_manager.h"
#include "level_ui/tutorial/guide_data.h"
#include "platform/storage/save_file.h"
#include "playtest/bot/bot.h"
#include "support/virtual_display.h"

namespace quillby {
namespace {

constexpr std::uint64_t kSeed = 1;
constexpr const char* kSeedText = "1";

/// The installed program itself, in a window, followed through its verbose log.
class RealGame {
 public:
  explicit RealGame(const std::filesystem::path& folder) : log_(folder / "log.txt") {
    const auto program =
        std::filesystem::read_symlink("/proc/self/exe").replace_filename("quillby");
    const int output = open(log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    process_ = fork();
    if (process_ == 0) {
      dup2(output, STDERR_FILENO);
      setenv("SDL_VIDEODRIVER", "x11", 1);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      execl(program.c_str(), "quillby", "--verbose", "--seed", kSeedText, "--data-dir",
            folder.c_str(), nullptr);
      _exit(1);
    }
    close(output);
  }
  ~RealGame() { quit(); }

  [[nodiscard]] bool hasLogged(const std::string& line) const {
    return readFile(log_).value_or("").find(line) != std::string::npos;
  }

  /// Repeats a gesture, as a player would while a screen is still arriving, until it has worked.
  [[nodiscard]] bool doUntil(const std::string& gesture, const std::string& line) const {
    for (int tries = 0; tries < 60 && !hasLogged(line); ++tries) {
      std::ignore = std::system(("xdotool search --name '^Quillby$' " + gesture).c_str());
      std::this_thread::sleep_for(std::chrono::milliseconds(700));
    }
    return hasLogged(line);
  }

  /// Without a window manager there is no close button; this signal asks for the same.
  int quit() {
    int status = 0;
    if (process_ > 0) {
      kill(process_, SIGTERM);
      waitpid(std::exchange(process_, 0), &status, 0);
    }
    return status;
  }

 private:
  std::filesystem::path log_;
  pid_t process_;
};

std::string moveTo(Vec2 point) {
  return fmt::format("mousemove --window %1 {:.0f} {:.0f} ", point.x,
                     screen::kDesignSize.y - point.y);
}

/// A drag from one cell's piece onto another's, and the log line of the move that it makes.
std::pair<std::string, std::string> swapGesture(Swap swap) {
  return {moveTo(screenPointOf(swap.from)) + "mousedown 1 sleep 0.1 " +
              moveTo(screenPointOf(swap.to)) + "sleep 0.1 mouseup 1",
          fmt::format("move {}", QVXUtils::gm->moves + 1)};
}

TEST(RealGameSoak, PlaysTheFirstLevelFromLaunchToItsWinAndStartsAgain) {
  // A rehearsal without a window, on the seed that the game is given, finds where everything is
  // and which moves win the first level. Each gesture waits for the line that the one before it
  // logs, so the window's game goes through the same boards.
  std::vector<std::pair<std::string, std::string>> gestures;
  {
    Driver game({.seed = kSeed});
    const auto click = [&](const char* path, std::string result) {
      game.waitFor(path);
      game.wait(2);
      gestures.emplace_back(moveTo(game.screenPoint(game.require(path))) + "click 1", result);
      game.tap(path);
    };
    click("MainPanel/bottom/play", "MainPanel/bottom/play");
    click("RoomPanel/bottom/play", "scene map");
    click("PanelDailyReward/close", "PanelDailyReward/close");
    click("Map1(Clone)/1", "");
    const std::string node = gestures.back().first;
    gestures.pop_back();
    click("PanelPlay/body/play", "scene GameScene");
    gestures.back().first.insert(0, node + " sleep 1.5 ");
    game.waitForScene("GameScene");
    Random whim(kSeed);
    const auto& won = QVXUtils::gm->gum->GameWinPanel;
    while (!won->isActive()) {
      std::optional<Swap> swap;
      if (isGuideWaiting()) {
        const auto [from, to] = Guidedata::step().exchangepoint;
        swap = Swap{from, to};
      } else if (!Guidedata::guide_state && QVXUtils::gm->acceptsInput()) {
        game.wait(0.5);
        swap = chooseSwap(*QVXUtils::gm, whim);
      }
      if (swap) {
        gestures.push_back(swapGesture(*swap));
        dragSwap(game, *swap);
      }
      game.step();
    }
    // The win may bring a card of tips first.
    constexpr const char* kWayOut = "GameWinPanel/ButtonGroup/close";
    game.waitUntil([&] { return game.isVisible(kWayOut) || game.isVisible("page/close"); },
                   "the win panel or a card");
    if (!game.isVisible(kWayOut)) {
      click("page/close", "page/close");
    }
    click(kWayOut, "scene map");
  }

  const TempFolder folder;
  const VirtualDisplay display;
  {
    RealGame game(folder.path());
    ASSERT_TRUE(eventually([&] { return game.hasLogged("scene LoadScene"); }));
    for (const auto& [gesture, result] : gestures) {
      ASSERT_TRUE(game.doUntil(gesture, result)) << result;
    }
    EXPECT_EQ(game.quit(), 0);
    EXPECT_FALSE(game.hasLogged("critical"));
  }
  EXPECT_THAT(SaveFile(folder.path()).values(),
              testing::Contains(testing::Pair("global_item_level_num", SaveFile::Value(1))));

  RealGame again(folder.path());
  EXPECT_TRUE(eventually([&] { return again.hasLogged("scene LoadScene"); }));
  EXPECT_EQ(again.quit(), 0);
}

}  // namespace
}  // namespace quillby
