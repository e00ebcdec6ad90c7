/*
 * Draws one weighted action after another from seeded dice, carries it out on the game and then
 * compares the game's figures with each other and with the save. Actions may leave a finger down,
 * a panel open or the game quitting, so those that need a clear start first release what is held.
 * The frames played, gathered across restarts in the caller's tally, decide when the run ends. A
 * last search for the map shows that a way back remains.
 */
#include "playtest/soak/monkey.h"

#include "data/game_data_manager.h"
#include "level_ui/boosters/booster.h"
#include "level_ui/tutorial/guide_data.h"
#include "map/economy/snow_number.h"
#include "playtest/bot/bot.h"
#include "playtest/soak/wayfinding.h"

namespace quillby {
namespace {

using Kind = InputEvent::Kind;

constexpr int kFramesPerMinute = 60 * Time::kFramesPerSecond;
// A value that is listed twice is drawn more often, here 0 and 15.
constexpr std::array kFramesBetweenActions{0, 0, 1, 2, 4, 8, 15, 15, 30, 60};
constexpr int kLongestRampage = 150;
constexpr int kLongestRunOut = 300;
constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 24 * kHour;
// In seconds. The negative ones set the clock back.
constexpr std::array<std::int64_t, 9> kClockJumps{90,       700,        kHour,  kDay,     kDay,
                                                  3 * kDay, 400 * kDay, -kHour, -2 * kDay};
constexpr std::array kPurses{0, 900, 5000, 200000};
constexpr std::array kSettings{"{}", "{}", "{}", R"({"mapFrontEnd": "flat"})",
                               R"({"adNetworkEnabled": false, "videoAdsEnabled": false})"};

/// Saves the progress of a player who has some of the levels behind them, and some pets.
void saveProgress(Random& dice) {
  GameDataManager& saved = GameDataManager::ensure();
  // Half of the saves stay within the first 20 levels, and the others may reach any level. The
  // upper bound of `range` is left out, so adding 1 gives at least one level won.
  const int won = dice.range(0, dice.range(0, 2) == 0 ? 20 : Commondata::GameTotalLevelNumber) + 1;
  saved.setLevelNum(won);
  saved.data.level_infos.assign(won, {2, 1000, 1});
  saved.data.Set_level_infos();
  // The total has to match the two stars given to each level above, or `checkProgress` would
  // throw: 15 levels make 30.
  store::setInt("SnowTotalNumber", 2 * won);
  saved.ChangeGuideLevelgameL(won - 1);
  saved.data.coin_count = dice.pick(kPurses);
  // From none to `maxLife`; `checkCounts` throws on more.
  saved.setHeartNum(dice.range(0, ConfigData::maxLife + 1));
  for (Stored<int>* count :
       {&saved.data.property_num_one, &saved.data.property_num_nine, &saved.data.property_num_h,
        &saved.data.property_num_v, &saved.data.property_ref}) {
    *count = dice.range(0, 20);
  }
  // Up to four pets, of which the last drawn becomes the current one. The same pet may come up
  // more than once.
  for (int pets = dice.range(0, 5); pets > 0; --pets) {
    const int pet = dice.range(0, PetGameData::kPetCount);
    saved.BuyPets(pet);
    saved.SetCurrentPetId(pet);
    for (int upgrades = dice.range(0, 12); upgrades > 0; --upgrades) {
      saved.ChangePetLevel(pet);
    }
  }
}

class Monkey {
 public:
  // The game gets the seed itself and the dice the first number drawn from it, so that the two do
  // not start from the same state. The dice have to exist before the game, whose settings they
  // pick.
  Monkey(std::uint64_t seed, MonkeyTally& tally)
      : dice_(Random(seed).next()),
        game_({.seed = seed, .settings = dice_.pick(kSettings)}),
        tally_(tally) {
    // Three runs in four start with saved progress. The game has started by then, so it is
    // restarted to load what was saved.
    if (dice_.range(0, 4) != 0) {
      saveProgress(dice_);
      game_.restart();
    }
  }

  void run(int minutes) {
    // Counted from what the tally already holds, so that several runs can share one.
    const std::int64_t end = tally_.frames + std::int64_t{minutes} * kFramesPerMinute;
    while (tally_.frames < end) {
      const Action& action = someAction();
      logging::debug("{} in {}", action.name, scenes::currentName());
      (this->*action.act)();
      game_.step(dice_.pick(kFramesBetweenActions));
      // An action such as "back" may have made the game quit, and the checks below need a running
      // one.
      if (game_.engine().isQuitting()) {
        restart();
      }
      checkCounts();
      checkProgress();
      countFrames();
      ++tally_.actions;
    }
    // Throws if the map cannot be reached. The frames that this takes are not added to the tally.
    findMap();
  }

 private:
  // The weight is a share of the total, not a percentage.
  struct Action {
    const char* name;
    int weight;
    void (Monkey::*act)();
  };

  const Action& someAction() {
    static constexpr auto kActions = std::to_array<Action>({
        {"tap a button", 380, &Monkey::tapButton},
        {"tap", 100, &Monkey::tapAnywhere},
        {"drag", 80, &Monkey::dragAnywhere},
        {"drag a button", 60, &Monkey::dragButton},
        {"one event", 60, &Monkey::sendOneEvent},
        {"swap", 160, &Monkey::swap},
        {"rampage", 25, &Monkey::rampage},
        {"run out", 25, &Monkey::runOut},
        {"tap a level", 20, &Monkey::tapLevel},
        {"back", 40, &Monkey::back},
        {"pause", 12, &Monkey::pause},
        {"jump the clock", 12, &Monkey::jumpClock},
        {"resize", 3, &Monkey::resize},
        {"restart", 4, &Monkey::restart},
        {"find the map", 5, &Monkey::findMap},
        {"find a level", 8, &Monkey::findLevel},
        {"play on", 5, &Monkey::playOn},
    });
    int total = 0;
    for (const Action& action : kActions) {
      total += action.weight;
    }
    // The roll has to stay below the total, or no entry would be found. Each weight is taken off
    // in turn until the roll falls below zero: 400 less 380 leaves 20, and less 100 is negative,
    // which chooses "tap".
    int roll = dice_.range(0, total);
    return *std::ranges::find_if(kActions, [&](const Action& a) { return (roll -= a.weight) < 0; });
  }

  Vec2 somePoint() {
    // Braces fix the order of the two draws, x before y, which the arguments of a plain call would
    // not.
    return {dice_.between(0, screen::size().x), dice_.between(0, screen::size().y)};
  }

  /// The middle of a button, or any point when none is within reach.
  Vec2 someButton() {
    const std::vector<Object*> reachable = reachableObjects(game_);
    if (reachable.empty()) {
      return somePoint();
    }
    const Object& object = *dice_.pick(reachable);
    logging::debug("  {}", object.path());
    // Drags and single events that start from a button are counted here too, and a double tap
    // counts once.
    ++tally_.taps[object.path()];
    return game_.screenPoint(object);
  }

  void tapButton() {
    const Vec2 point = someButton();
    game_.tapAt(point);
    // One time in eight a second tap follows at the same point, without another look at what lies
    // there now.
    if (dice_.range(0, 8) == 0) {
      game_.tapAt(point);
    }
  }

  void tapAnywhere() { game_.tapAt(somePoint()); }
  void dragAnywhere() { dragFrom(somePoint()); }
  void dragButton() { dragFrom(someButton()); }

  void dragFrom(Vec2 from) {
    const Vec2 to = somePoint();
    game_.drag(from, to, dice_.range(1, 8));
  }

  /// Half a gesture, so that other things happen while the mouse or a finger is down.
  void sendOneEvent() {
    static constexpr std::array kKinds{Kind::Press, Kind::Release, Kind::Move, Kind::Wheel};
    const InputEvent event{.kind = dice_.pick(kKinds),
                           .position = dice_.range(0, 2) == 0 ? someButton() : somePoint(),
                           .finger = dice_.range(InputEvent::kMouse, 2),
                           .wheel = dice_.between(-9, 9)};
    // A press stays listed even if a random release ends it, so `letGo` may release it twice.
    if (event.kind == Kind::Press) {
      held_.push_back(event);
    }
    game_.send(event);
  }

  void letGo() {
    // The list is emptied before the events go out. Each release keeps the position and the finger
    // of its press.
    for (InputEvent event : std::exchange(held_, {})) {
      event.kind = Kind::Release;
      game_.send(event);
    }
  }

  /// A swap that the board would take, whether or not it is the player's turn.
  void swap() {
    letGo();
    if (!QVXUtils::gm) {
      // The guide is followed only while time runs and no overlay is found at the middle of the
      // screen. Otherwise a possible swap is tried, and if there is none, nothing happens.
      tapButton();
    } else if (isGuideWaiting() && pick(screen::size() / 2.f, Layer::Overlay) == nullptr &&
               Time::scale() != 0) {
      followGuide(game_);
    } else if (const auto swaps = possibleSwaps(*QVXUtils::gm); !swaps.empty()) {
      dragSwap(game_, dice_.pick(swaps));
    }
  }

  /// A level is running, and no panel lies over its board.
  static bool isBoardOpen() {
    const Object* top = pick(screen::size() / 2.f);
    // Only the middle of the screen is looked at. While a guide is on, what lies there does not
    // count as a panel.
    return QVXUtils::gm &&
           (top == nullptr || top->effectiveLayer() <= Layer::World || Guidedata::guide_state);
  }

  /// Swaps and boosters in quick succession, also into cascades.
  void rampage() {
    letGo();
    // Looked at before each turn, as a swap may end the level, and the cells below can be read
    // only while one runs.
    for (int left = dice_.range(0, kLongestRampage); left > 0 && isBoardOpen(); --left) {
      if (dice_.range(0, 6) == 0) {
        const auto& cells = QVXUtils::gm->cells();
        const Cell cell = dice_.pick(cells)->arrayRef;
        dropBooster(game_, dice_.pick(kBoosters).button, cell);
      } else {
        swap();
      }
      game_.step(dice_.pick(kFramesBetweenActions));
    }
  }

  /// Aimless swaps until the moves or the time are used up, which leads to the offer to continue.
  void runOut() {
    letGo();
    for (int left = kLongestRunOut; left > 0 && isBoardOpen(); --left) {
      swap();
      game_.wait(1);
    }
  }

  void tapLevel() {
    // `chooseLevel` expects a clear map.
    if (isMapClear()) {
      chooseLevel(game_);
    }
  }

  void back() { game_.back(); }

  void pause() {
    // The clock jumps while the game is paused, as when a player comes back to it hours or days
    // later.
    game_.pause();
    jumpClock();
    game_.resume();
  }

  void jumpClock() { game_.moveCalendar(dice_.pick(kClockJumps)); }

  void resize() {
    static constexpr std::array<Vec2, 3> kSizes{{{480, 800}, {540, 1170}, {768, 1024}}};
    game_.engine().screenSize = dice_.pick(kSizes);
  }

  void restart() {
    // The old game's frames go into the tally first, as the restart begins a new count. Held
    // presses are forgotten rather than released, since the new game has not seen them.
    countFrames();
    held_.clear();
    game_.restart(dice_.pick(kClockJumps));
    counted_ = 0;
    ++tally_.restarts;
  }

  void findMap() {
    letGo();
    goToMap(game_);
  }

  void findLevel() {
    letGo();
    goToLevel(game_);
  }

  /// Whatever has been done to a level, it can be played to its end.
  void playOn() {
    letGo();
    game_.step();
    // `returnToBoard` reads the running level, so there has to be one.
    if (!QVXUtils::gm) {
      return;
    }
    returnToBoard(game_);
    if (const LevelRun run = playLevel(game_, dice_.next()); !run.isSound()) {
      throw DriverError(
          fmt::format("level {}: {}", GameDataManager::Instance->getLevelNumber(), run.trouble));
    }
    ++tally_.levels;
  }

  void countFrames() {
    // Adds what has passed since the last call. With 100 counted and the clock at 160, it adds 60
    // and remembers 160.
    tally_.frames += Time::frameCount() - std::exchange(counted_, Time::frameCount());
  }

  void checkCounts() const {
    for (const auto& [key, value] : game_.engine().saveFile().values()) {
      const std::int64_t* count = std::get_if<std::int64_t>(&value);
      // Values that are not whole numbers and keys outside this group are passed over.
      if (count != nullptr && *count < 0 && key.starts_with(RecordKeys::global_data_global_item)) {
        throw DriverError(fmt::format("{} is {}", key, *count));
      }
    }
    const GlobalDataRecord& data = Records::get().global;
    // The figures on show are kept apart from the record, and a change that reaches only one of
    // them is caught here.
    if (Commondata::coin_count != data.coin_count || Commondata::HeartNumber != data.heart_num ||
        data.heart_num > ConfigData::maxLife) {
      throw DriverError(fmt::format("{} coins and {} hearts are shown, and {} and {} saved",
                                    Commondata::coin_count, Commondata::HeartNumber,
                                    data.coin_count.get(), data.heart_num.get()));
    }
  }

  static void checkProgress() {
    const GameDataManager& saved = *GameDataManager::Instance;
    int stars = 0;
    for (int level = 1; level <= saved.data.level_num; ++level) {
      stars += saved.getLevelStars(level);
    }
    if (stars != SnowNumber::getSnowNumber()) {
      throw DriverError(fmt::format("the levels have {} stars, and the total is {}", stars,
                                    SnowNumber::getSnowNumber()));
    }
    // The highest level that may be played is the current one. Replaying an earlier one is fine.
    if (QVXUtils::gm && saved.getLevelNumber() > saved.getCurrentLevelNum()) {
      throw DriverError(fmt::format("level {} is played while locked", saved.getLevelNumber()));
    }
    // A panel that stops time and does not start it again when it closes would show up here.
    if (!QVXUtils::gm && Time::scale() == 0 && isMapClear()) {
      throw DriverError("time stands still on the map");
    }
  }

  // Declared before the game, because members are initialized in this order and the game's
  // settings need the dice.
  Random dice_;
  Driver game_;
  MonkeyTally& tally_;
  /// The presses that may not have been released.
  std::vector<InputEvent> held_;
  /// The frames since the last start that are in the tally.
  std::int64_t counted_ = 0;
};

}  // namespace

// The tally is filled along the way, so it still tells what was done if the run throws.
void runMonkey(std::uint64_t seed, int minutes, MonkeyTally& tally) {
  Monkey(seed, tally).run(minutes);
}

}  // namespace quillby
