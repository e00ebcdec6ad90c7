/*
 * Plays the levels in order on one game and keeps its own account of coins and stars beside the
 * game's. The two are compared before and after each attempt, and once more after a restart, when
 * the values have to come from the save. A mismatch, a level that is not won or too much memory
 * growth ends the campaign with a `DriverError`.
 */
#include "playtest/soak/campaign.h"

#include <unistd.h>

#include <fstream>

#include "data/coin_text.h"
#include "data/game_data_manager.h"
#include "playtest/bot/bot.h"
#include "playtest/soak/wayfinding.h"

namespace quillby {
namespace {

constexpr int kMostAttempts = 200;
constexpr int kFirstWinCoins = 200;
constexpr int kEarlyLevel = 20;
constexpr double kMostGrowth = 1.1;

std::int64_t residentKilobytes() {
  std::int64_t pages = 0;
  // The second field of statm, the resident pages, overwrites the first. If the file cannot be
  // opened, the result is 0.
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages * sysconf(_SC_PAGESIZE) / 1024;
}

template <class T>
void expectSame(std::string_view what, const T& found, const T& played) {
  if (found != played) {
    throw DriverError(fmt::format("{} is {}, and should be {}", what, found, played));
  }
}

class Campaign {
 public:
  explicit Campaign(std::uint64_t seed) : game_({.seed = seed}), whim_(seed) {}

  CampaignReport play(int lastLevel) {
    goToMap(game_);
    report_.coins = Commondata::coin_count;
    for (int level = 1; level <= lastLevel; ++level) {
      try {
        win(level);
      } catch (const std::exception& error) {
        // Errors of other kinds become a `DriverError` here too, with the level in front.
        throw DriverError(fmt::format("level {}: {}", level, error.what()));
      }
      report_.finalMemory = residentKilobytes();
      // Followed up to level 20 and then left alone. In a campaign of 20 levels or fewer both
      // figures are the same, so the growth check below cannot fail.
      if (level <= kEarlyLevel) {
        report_.earlyMemory = report_.finalMemory;
      }
    }
    // Read before the restart, as the count begins anew with the game.
    report_.frames = Time::frameCount();
    game_.restart();
    goToMap(game_);
    checkSave();
    // With 200000 kB early on, up to 220000 kB pass.
    if (static_cast<double>(report_.finalMemory) >
        kMostGrowth * static_cast<double>(report_.earlyMemory)) {
      throw DriverError(fmt::format("the memory has grown from {} kB to {} kB", report_.earlyMemory,
                                    report_.finalMemory));
    }
    return report_;
  }

 private:
  void win(int level) {
    for (int attempt = 1; attempt <= kMostAttempts; ++attempt) {
      const LevelRun run = playOnce(level);
      ++report_.attempts;
      // A tie leaves the record with the earlier level: if levels 3 and 9 both take 5 attempts,
      // level 3 stays the hardest.
      if (attempt > report_.mostAttempts) {
        report_.mostAttempts = attempt;
        report_.hardestLevel = level;
      }
      if (run.result == LevelRun::Result::Won) {
        logging::debug("level {} won at attempt {}; {} kB", level, attempt, residentKilobytes());
        stars_.push_back(run.stars);
        report_.stars += run.stars;
        return;
      }
    }
    throw DriverError(fmt::format("not won in {} attempts", kMostAttempts));
  }

  /// The player buys and claims nothing, so coins come only in a level: the prize for a win, and
  /// whatever the finale and the pet add.
  LevelRun playOnce(int level) {
    // This enters the highest open level in sight, which has to be `level`, as the ones before it
    // are won.
    goToLevel(game_);
    expectSame("the level", GameDataManager::Instance->getLevelNumber(), level);
    expectSame("the purse", Commondata::coin_count, report_.coins);
    // The list of sounds played is ours, and would count as the game's memory.
    game_.audio().sounds.clear();
    LevelRun run = playLevel(game_, whim_.next());
    if (!run.isSound()) {
      throw DriverError(run.trouble);
    }
    // The purse shows the prize once the win panel is up.
    game_.wait(2);
    const int prize = run.result == LevelRun::Result::Won ? kFirstWinCoins : 0;
    // The prize is the least that is due, and a larger purse is taken over as it is. From 500
    // coins, a win makes 700 the least: a purse of 740 raises the account to 740, while one of 650
    // leaves it at 700 and fails the comparison below.
    report_.coins = std::max(report_.coins + prize, Commondata::coin_count);
    expectSame("the level's purse", game_.text("Coins"), coinText(report_.coins));
    goToMap(game_);
    return run;
  }

  void checkSave() const {
    const GameDataManager& saved = *GameDataManager::Instance;
    const int won = static_cast<int>(stars_.size());
    // Levels are won in order from 1, so the number of wins is also the stored level.
    expectSame("the stored level", saved.data.level_num.get(), won);
    for (int level = 1; level <= won; ++level) {
      expectSame(fmt::format("the stars of level {}", level), saved.getLevelStars(level),
                 stars_[level - 1]);
    }
    expectSame("the stored purse", saved.data.coin_count.get(), report_.coins);
    expectSame("the map's purse", game_.text("TopBar/coins"), coinText(report_.coins));
    expectSame("the map's stars", game_.text("TopBar/stars"), std::to_string(report_.stars));
  }

  Driver game_;
  Random whim_;
  CampaignReport report_;
  /// Of each level won.
  std::vector<int> stars_;
};

}  // namespace

CampaignReport runCampaign(std::uint64_t seed, int lastLevel) {
  return Campaign(seed).play(lastLevel);
}

}  // namespace quillby
