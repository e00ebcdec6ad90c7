#include "data/level/level_map_manager.h"
#include "data/settings.h"
#include "goals/authoring/sketch.h"
#include "level_ui/dialog_animation.h"
#include "level_ui/level_fixture.h"
#include "level_ui/reward_property.h"
#include "map/road/title_path.h"
#include "platform/outside/reminders.h"
#include "services/sharing.h"
#include "services/social/submit_achievement.h"

namespace quillby {
namespace {

using testing::ElementsAre;

constexpr const char* kEndless = "moves 9\ngoals g:99";
constexpr const char* kGivingUp = "If you leave now,\nyou will lose a heart.";

/// Leaves the level through the pause, and returns what the question to leave said.
std::string leaveThroughThePause(Driver& game) {
  game.back();
  game.tap("Quit");
  std::string question = game.text("ExitGamePanel/text");
  game.tap("Leave");
  game.waitForScene("map");
  return question;
}

TEST_F(LevelInterface, AResultKeepsTheBestOfEachWin) {
  open(3, kEndless);
  gum().windata(2, 5400);
  EXPECT_TRUE(TitlePath::isMoved);
  gum().windata(3, 5000);
  gum().windata(1, 100);
  game->restart();
  EXPECT_THAT(saved().level_infos,
              ElementsAre(ElementsAre(0, 0, 0), ElementsAre(0, 0, 0), ElementsAre(3, 5400, 3)));
  EXPECT_EQ(store::getInt("SnowTotalNumber"), 3);

  gum().currentLevel = 1;
  gum().windata(1, 10);
  EXPECT_EQ(saved().level_num, 3);
  EXPECT_EQ(GameData::LevelPlayTime, 1);
}

TEST_F(LevelInterface, ARunOfWinsBreaksAtAGap) {
  options.stored["PassFiveLevel"] = "damaged";
  open(3, kEndless);
  for (const auto& [level, run] :
       {std::pair{2, ""}, {3, "3"}, {4, "3,4"}, {5, "3,4,5"}, {9, ""}, {10, "10"}}) {
    GameUIManager::setThroughFiveConsecutiveNumber(level);
    EXPECT_EQ(store::getString("PassFiveLevel"), run) << level;
  }
}

TEST_F(LevelInterface, APetGiftAndItsWinSurviveClosingTheGameAndComeOnce) {
  open(10, kEndless);
  const int coins = saved().coin_count;
  gum().showWinOrLose(true, 700);
  game->wait(1);
  EXPECT_TRUE(game->isVisible("RewardPet 0"));
  game->restart();
  EXPECT_EQ(saved().level_num, 10);
  EXPECT_EQ(saved().coin_count, coins + 200);
  EXPECT_EQ(PetGameData::current_click_pet_ID, 0);
  EXPECT_EQ(GameData::MissionLockOrNot[0], 1);

  gum().showWinOrLose(true, 700);
  game->step(2);
  EXPECT_TRUE(game->isVisible("GameWinPanel"));
  EXPECT_EQ(PetGameData::AllPetsLv[0], 1);
}

TEST_F(LevelInterface, ABoosterGiftIsSavedWithItsWinAndNotWithItsAnimation) {
  struct Case {
    int level;
    Stored<int> GlobalDataRecord::* boosters;
    const char* givenKey;
  };
  for (const auto& [level, boosters, givenKey] :
       {Case{5, &GlobalDataRecord::property_num_one, "pro_one"},
        Case{12, &GlobalDataRecord::property_num_nine, "pro_nine"},
        Case{18, &GlobalDataRecord::property_num_h, "pro_h"},
        Case{25, &GlobalDataRecord::property_num_v, "pro_v"}}) {
    SCOPED_TRACE(level);
    open(level, kEndless);
    const int before = saved().*boosters;
    gum().showWinOrLose(true, 700);
    game->wait(1);
    EXPECT_TRUE(game->isVisible("Panelrew/bg"));
    // The game is closed while the gift still flies to the shelf.
    game->restart();
    EXPECT_EQ(saved().level_num, level);
    EXPECT_EQ(saved().*boosters, before + RewardProperty::kAmount);
    EXPECT_EQ(store::getInt(givenKey), 1);

    gum().showWinOrLose(true, 700);
    game->step(2);
    EXPECT_FALSE(game->isVisible("Panelrew/bg"));
    EXPECT_EQ(saved().*boosters, before + RewardProperty::kAmount);
  }
}

TEST_F(LevelInterface, AGiftOfAPetAlreadyOwnedRaisesItsLevel) {
  open(50, kEndless);
  GameDataManager::Instance->BuyPets(3);
  gum().showWinOrLose(true, 700);
  EXPECT_EQ(PetGameData::AllPetsLv[3], 2);
  EXPECT_EQ(PetGameData::current_click_pet_ID, PetGameData::kNoPet);
}

TEST_F(LevelInterface, NextOpensOnlyTheNewestLevelAndNoneAfterTheLast) {
  struct Case {
    int level, passed, chosen;
    bool opens;
  };
  for (const auto [level, passed, chosen, opens] :
       {Case{7, 6, 8, true}, Case{7, 20, 8, false}, Case{270, 269, 270, false}}) {
    options.stored["global_item_level_num"] = passed;
    open(level, kEndless);
    gum().windata(1, 10);
    gum().GotoNextLevel();
    EXPECT_EQ(GameDataManager::Instance->getLevelNumber(), chosen);
    EXPECT_EQ(Commondata::isGotoPlayPanel, opens) << level;
  }
}

TEST_F(LevelInterface, TheHeartReminderComesWhenFullButNeverAtNight) {
  constexpr int kMinute = 60;
  constexpr int kHour = 60 * kMinute;
  // The local time at which the first heart is lost, and the wait for the reminder.
  for (const auto [lostAt, wait] : {std::pair{12 * kHour, 10 * kMinute},
                                    {21 * kHour, 11 * kHour},
                                    {7 * kHour, kHour},
                                    {8 * kHour + 10 * kMinute, 10 * kMinute}}) {
    open(7, kEndless);
    game->clock().set(VirtualClock::kDefaultStart - 12 * kHour + lostAt);
    const std::int64_t now = calendar::utcSeconds();
    gum().subtractHeart();
    gum().subtractHeart();
    EXPECT_EQ(saved().heart_num, 4);
    EXPECT_EQ(saved().heart_time.get(), std::to_string(now));
    EXPECT_THAT(reminders::pending(),
                testing::Contains(testing::Field(&reminders::Reminder::due, now + wait)));
  }
}

TEST_F(LevelInterface, AContinueTakesItsExactPriceAndNoLess) {
  options.stored["global_item_coin_count"] = 1799;
  open(7, "moves 1\ngoals g:99");
  matchApples();
  game->waitFor("BuyMorePanel");
  EXPECT_FALSE(game->isVisible("VideoButton"));
  game->tap("CoinButton");
  game->tap("NoMoreCoin/OK");
  game->wait(1);
  EXPECT_EQ(saved().coin_count, 1799);

  GameDataManager::Instance->addConin_Count(1);
  game->tap("CoinButton");
  EXPECT_EQ(saved().coin_count, 0);
  EXPECT_EQ(game->text("Moves/number"), "5");
}

TEST_F(LevelInterface, AContinueAfterTheTimeRanOutBuysTenSeconds) {
  open(7, "time 30\ngoals g:99");
  goals().noMoreType = LoseReason::NoTime;
  gum().showBuyMorePanel(static_cast<int>(LoseReason::NoTime));
  game->tap("CoinButton");
  EXPECT_EQ(goals().TimeGiven, 40);
}

TEST_F(LevelInterface, DecliningAnOfferOfAVideoAloneLosesTheLevel) {
  open(7, "moves 1\ngoals g:99");
  matchApples();
  game->waitFor("BuyMorePanel");
  gum().CancelVisitVideoAddMoves();
  game->waitFor("GameLosePanel");
  EXPECT_FALSE(game->isVisible("BuyMorePanel"));
  EXPECT_EQ(saved().heart_num, 4);
}

TEST_F(LevelInterface, TheClockStandsFromTheBackgroundUntilThePanelIsClosed) {
  open(7, "time 30\ngoals g:99");
  game->pause();
  game->resume();
  const float played = goals().timeKeeper;
  game->wait(5);
  EXPECT_EQ(goals().timeKeeper, played);
  game->tap("Resume");
  game->wait(5);
  EXPECT_EQ(goals().timeKeeper, played + 5);
}

TEST(UnplayableLevels, GoBackToTheMapWithTheirFaultAndCostNoHeart) {
  const LevelFile square = sketch::read("goals r:5\n. . .\n. . .\n. . .");
  const auto changed = [&square](auto change) {
    LevelFile level = square;
    change(level);
    return level;
  };
  const auto ofSize = [](int width, int height) {
    LevelFile level{.info = {.boardWidth = width, .boardHeight = height, .NumOfActiveType = 5}};
    level.layout = LevelLayout::blank(level.info);
    return level;
  };
  const std::vector<std::pair<LevelFile, const char*>> cases = {
      {ofSize(2, 2), "Width: no line of 3"},
      {ofSize(3, 1), "Height: no line of 3"},
      {changed([](LevelFile& level) {
         std::ranges::fill(level.layout.panelArray, panel_type::kBlock);
       }),
       "panelArray: no line of 3"},
      {ofSize(20, 20), "Width: the screen shows the middle 9"},
      {changed([](LevelFile& level) { level.info.NumOfActiveType = 1; }),
       "normalPiece: the colours that drop in are 1"},
      {changed([](LevelFile& level) {
         level.info.isRandomtype = true;
         level.info.typeWeight = {10};
       }),
       "typeWeight: the colours that drop in are 1"},
      {changed([](LevelFile& level) { level.goals.numToGet[colour_slot::kRed] = 0; }),
       "isMultiCollectGame: "},
      {changed([](LevelFile& level) {
         level.goals.isMultiCollectGame = false;
         level.goals.typeEndsGame = true;
         level.goals.numToGet[colour_slot::kRed] = 0;
       }),
       "numToGet: asks for nothing"},
  };
  const TempFolder folder;
  int number = 20;
  for (const auto& [level, fault] : cases) {
    SCOPED_TRACE(fault);
    ++number;
    ASSERT_TRUE(writeFile(LevelMapManager::fileOf(number, folder.path()), level.serialise(number)));
    Driver game({.scene = "GameScene", .level = number, .inMemory = true, .prepare = [&] {
                   Settings::current().levelFolder = folder.path();
                 }});
    game.waitForScene("map");
    game.wait(3);
    EXPECT_EQ(Records::get().global.heart_num, 5);
    EXPECT_THAT(logging::take(logging::Level::Error),
                ElementsAre(testing::HasSubstr(fmt::format("{}.xml: {}", number, fault))));
  }
}

TEST_F(LevelInterface, ALevelLostWithoutAHeartLeavesNoDebt) {
  open(7, kEndless);
  GameDataManager::Instance->setHeartNum(0);
  gum().subtractHeart();
  EXPECT_EQ(saved().heart_num, 0);
  EXPECT_EQ(Commondata::HeartNumber, 0);
}

TEST_F(LevelInterface, QuittingOverTheOfferCostsOneHeartAndLeavesTimeRunning) {
  open(7, "moves 1\ngoals g:99");
  matchApples();
  game->waitFor("BuyMorePanel");
  EXPECT_EQ(leaveThroughThePause(*game), kGivingUp);
  EXPECT_EQ(saved().heart_num, 4);
  EXPECT_EQ(Time::scale(), 1);
  EXPECT_FALSE(Commondata::pause);
}

TEST_F(LevelInterface, LeavingAWonLevelBeforeItsResultKeepsTheWinItsGiftAndTheHeart) {
  enum class When { InTheClosingBonus, BeforeTheEndCheck };
  struct Case {
    int level;  // 5 gives a booster the first time it is won, 10 a pet
    When when;
    bool closesTheGame;  // else it leaves through the pause
  };
  for (const auto [level, when, closesTheGame] : {
           Case{5, When::InTheClosingBonus, false},
           Case{10, When::InTheClosingBonus, false},
           Case{5, When::InTheClosingBonus, true},
           Case{10, When::InTheClosingBonus, true},
           Case{5, When::BeforeTheEndCheck, false},
           Case{10, When::BeforeTheEndCheck, true},
       }) {
    SCOPED_TRACE(testing::Message() << "level " << level << (closesTheGame ? ", closed" : ""));
    // As after an earlier win, the reporter of achievements outlives the level's scene.
    options.prepare = [] { SubmitAchievement::Instance(); };
    open(level, "moves 9\ngoals r:3");
    const int coins = saved().coin_count;
    const int boosters = saved().property_num_one;
    matchApples();
    if (when == When::InTheClosingBonus) {
      game->waitUntil(
          [] {
            return QVXUtils::gm->gameState == GameState::GameFinalizing &&
                   goals().isWonAsItStands();
          },
          "the closing bonus");
    } else {
      game->waitUntil([] { return goals().isPlayerWon() && !goals().isGameOver; },
                      "the goals met before the end check");
      ASSERT_EQ(QVXUtils::gm->gameState, GameState::GameActive);
    }
    if (!closesTheGame) {
      EXPECT_EQ(leaveThroughThePause(*game), "Your win is saved,\nand your heart is kept.");
    }
    game->restart();
    EXPECT_EQ(saved().heart_num, 5);
    EXPECT_EQ(saved().level_num, level);
    ASSERT_EQ(std::ssize(saved().level_infos), level);
    EXPECT_EQ(saved().level_infos.back()[2], 1) << "one win";
    EXPECT_GT(saved().coin_count, coins);
    if (level == 5) {
      EXPECT_EQ(saved().property_num_one, boosters + RewardProperty::kAmount);
    } else {
      EXPECT_EQ(PetGameData::current_click_pet_ID, 0);
    }
  }
}

/// Leaves a won level through the pause, or closes the game, and finds the win saved once, with
/// these stars.
void leaveAndFindTheWinSaved(Driver& game, int level, bool closesTheGame, int stars) {
  const auto saved = []() -> GlobalDataRecord& { return Records::get().global; };
  if (!closesTheGame) {
    EXPECT_EQ(leaveThroughThePause(game), "Your win is saved,\nand your heart is kept.");
  }
  game.restart();
  EXPECT_EQ(saved().heart_num, 5);
  EXPECT_EQ(saved().level_num, level);
  ASSERT_EQ(std::ssize(saved().level_infos), level);
  EXPECT_EQ(saved().level_infos.back()[2], 1) << "one win";
  EXPECT_EQ(saved().level_infos.back()[0], stars) << "stars";
}

bool isAShellOnItsExit() {
  return std::ranges::any_of(QVXUtils::wc->treasureList, [](const auto& shell) {
    const Board& cell = *shell->master;
    return !cell.isFalling && std::ranges::count(QVXUtils::wc->treasureGoal, cell.arrayRef) > 0;
  });
}

/// The swap of the rainbow in the corner sets it off.
constexpr const char* kRainbowGrid = "w r b r y\ng y g y b\ny b y b g\nb g b g y";

/// A level, and the swap that wins it.
struct WinningMove {
  std::string header;
  std::string grid;
  Cell from;
  Cell to;
};

/// The bottom row's match drops the shell on its exit below, with this many moves to play.
WinningMove shellDrop(int moves) {
  return {fmt::format("moves {}\ngoals shell:1\nspawn shell:0", moves),
          "g y g y b\ny b y b g\nt y b g y\nr r b r y",
          {4, 1},
          {3, 1}};
}

TEST_F(LevelInterface, ALevelLeftInAnyFrameAfterItsWinningMatchScoresIsWon) {
  struct Case {
    WinningMove level;
    /// The moment from which the level is won, though the refresh has not marked it yet.
    bool (*isCounted)();
  };
  const Case cases[] = {
      {{"moves 9\ngoals r:3", kGrid, {4, 4}, {3, 4}}, [] { return QVXUtils::gm->score > 0; }},
      {{"time 30\ngoals r:3", kGrid, {4, 4}, {3, 4}}, [] { return QVXUtils::gm->score > 0; }},
      {shellDrop(9), [] { return isAShellOnItsExit() || goals().spawnTreasuerType[0] <= 0; }},
      // The climber is one of the three in the match.
      {{"moves 9\ngoals climber-r:1\nspawn climber:0",
        "g y g y b\nmr r b r y\ny b y b g\nb g b g y",
        {4, 3},
        {3, 3}},
       [] { return goals().upMonsterCollected[colour_slot::kRed] <= 0; }},
  };
  // The goals are refreshed every 0.2 s: six frames, after each of which the win may come.
  constexpr int kFramesPerRefresh = 6;
  for (const auto& [level, isCounted] : cases) {
    std::set<int> framesBeforeTheRefresh;
    for (int lead = 0; lead < kFramesPerRefresh; ++lead) {
      // From the frame after the goal is counted to the one in which the refresh marks it done.
      bool refreshed = false;
      for (int frames = 0; !refreshed; ++frames) {
        for (const bool closesTheGame : {false, true}) {
          SCOPED_TRACE(testing::Message()
                       << level.header << ": " << lead << " frames before the swap, " << frames
                       << " after the goal is counted" << (closesTheGame ? ", closed" : ""));
          open(4, level.header, level.grid);
          game->step(lead);
          game->swap(level.from, level.to);
          game->waitUntil(isCounted, "the winning match");
          game->step(frames);
          // The goals' flags as the refresh has left them.
          refreshed = goals().isPlayerWon();
          if (!refreshed) {
            framesBeforeTheRefresh.insert(frames);
            const bool onItsExit = isAShellOnItsExit();
            EXPECT_TRUE(goals().isWonAsItStands());
            EXPECT_FALSE(goals().isPlayerWon()) << "asking changes nothing";
            EXPECT_EQ(isAShellOnItsExit(), onItsExit);
          }
          leaveAndFindTheWinSaved(*game, 4, closesTheGame, GameUIManager::kStarCount);
        }
      }
    }
    EXPECT_GE(std::ssize(framesBeforeTheRefresh), kFramesPerRefresh - 1)
        << level.header << ": every frame is tried";
  }
}

/// The result of level 4 as it is saved: stars, best score and wins; all 0 before its first win.
std::array<int, 3> savedResultOfLevel4() {
  const auto& results = Records::get().global.level_infos;
  if (results.size() < 4) {
    return {};
  }
  return {results[3].at(0), results[3].at(1), results[3].at(2)};
}

/// The swap makes a column of three under the level's shell.
WinningMove oneShellOverAColumn(std::string_view limit) {
  return {fmt::format("{}\ngoals shell:1\nspawn shell:0", limit),
          "t y b g y\ng r y b g\nr b g y b\nr g b g y",
          {1, 3},
          {2, 3}};
}

/// The level's shells, with two over one exit; the swap makes a column of three under them.
WinningMove twoShellsOverOneExit(int moves) {
  return {fmt::format("moves {}\ngoals shell:2\nspawn shell:0", moves),
          "t g y b g\nt y b g y\ng r y b g\nr b g y b\nr g b g y",
          {1, 3},
          {2, 3}};
}

/// The stars that the win panel has lit.
int starsOnThePanel() {
  return static_cast<int>(
      std::ranges::count_if(QVXUtils::gm->gum->GEAcontrolr->Star_on,
                            [](const Ref<Object>& star) { return star->activeSelf(); }));
}

// However the game ends after the frame in which the level is won, the save has the win: from that
// frame to the panel it holds the level reached, one win and the stars that the panel will show.
// Stars light only as points are scored, so a goal item counted since the last points lights its
// star only if the bonus of moves left is still to score; the panel then raises the best score by
// the bonus's points.
TEST_F(LevelInterface, AWonLevelIsSavedFromTheFrameOfItsWinToItsPanelWithTheStarsEarned) {
  struct Case {
    WinningMove level;
    /// Those of the panel, saved from the frame of the win.
    int stars;
    /// The bonus adds points after the win.
    bool bonus;
  };
  const Case cases[] = {
      {{"moves 1\ngoals r:3", kGrid, {4, 4}, {3, 4}}, 3, false},
      {{"moves 9\ngoals r:3", kGrid, {4, 4}, {3, 4}}, 3, true},
      // The rainbow counts for its goal as it is set off, before its first points.
      {{"moves 9\ngoals rainbow:1", kRainbowGrid, {1, 4}, {2, 4}}, 3, true},
      // The shells are taken after the last points of the last move: one of one lights two
      // stars, two of two one.
      {shellDrop(1), 2, false},
      {twoShellsOverOneExit(1), 1, false},
      {twoShellsOverOneExit(9), 3, true},
  };
  for (const auto& [level, panelStars, bonus] : cases) {
    SCOPED_TRACE(level.header);
    open(4, level.header, level.grid);
    game->swap(level.from, level.to);
    int framesWon = 0;
    int bestOnWinning = 0;
    while (!game->isVisible("GameWinPanel")) {
      game->step();
      const auto [stars, best, wins] = savedResultOfLevel4();
      if (!goals().isWonAsItStands()) {
        ASSERT_EQ(wins, 0) << "a win is saved before the level is won";
        continue;
      }
      if (++framesWon == 1) {
        bestOnWinning = best;
      }
      ASSERT_EQ(wins, 1) << framesWon << " frames after the win";
      ASSERT_EQ(saved().level_num, 4);
      ASSERT_EQ(stars, panelStars) << framesWon << " frames after the win";
      ASSERT_LE(gum().starStatus, stars) << "the bar lights no star that is not saved";
    }
    EXPECT_GT(framesWon, Time::kFramesPerSecond) << "the ending is long";
    EXPECT_EQ(savedResultOfLevel4(),
              (std::array{panelStars, static_cast<int>(QVXUtils::gm->score), 1}));
    EXPECT_EQ(gum().starStatus, panelStars) << "the bar";
    game->wait(GEAControlr::starDelay(GameUIManager::kStarCount));
    EXPECT_EQ(starsOnThePanel(), panelStars);
    if (bonus) {
      EXPECT_GT(QVXUtils::gm->score, bestOnWinning) << "the panel raises the best score";
    }
  }
}

// The match that wins the level sets its shells falling onto their exits; had the player stayed,
// they would have been taken there. Leaving or closing while they fall keeps the win and the heart,
// with the stars that the panel would show.
TEST_F(LevelInterface, ALevelLeftWhileItsShellsFallOntoTheirExitsIsWon) {
  struct Case {
    const char* what;
    WinningMove level;
    int stars;
  };
  // The swap makes a column of three under the shells.
  const Case cases[] = {
      {"one shell", oneShellOverAColumn("moves 9"), 3},
      {"two shells over one exit", twoShellsOverOneExit(9), 3},
      {"one shell against the clock", oneShellOverAColumn("time 30"), 3},
      // No points come after the shells are taken.
      {"the last move", oneShellOverAColumn("moves 1"), 2},
      {"two shells on the last move", twoShellsOverOneExit(1), 1},
  };
  // Long after the shells have landed.
  constexpr int kMostFrames = 3 * Time::kFramesPerSecond;
  for (const auto& [what, level, stars] : cases) {
    int framesFalling = 0;
    bool taken = false;
    for (int frames = 0; frames < kMostFrames && !taken; ++frames) {
      const bool closesTheGame = frames % 2 == 1;
      SCOPED_TRACE(testing::Message() << what << ", " << frames << " frames after the match"
                                      << (closesTheGame ? ", closed" : ""));
      open(4, level.header, level.grid);
      game->swap(level.from, level.to);
      game->waitUntil([] { return QVXUtils::gm->score > 0; }, "the winning match");
      game->step(frames);
      taken =
          std::ranges::all_of(goals().spawnTreasuerType, [](int wanted) { return wanted <= 0; });
      framesFalling += taken || isAShellOnItsExit() ? 0 : 1;
      EXPECT_TRUE(goals().isWonAsItStands());
      leaveAndFindTheWinSaved(*game, 4, closesTheGame, stars);
    }
    EXPECT_TRUE(taken) << what << ": the shells reach their exits";
    EXPECT_GE(framesFalling, 3) << what << ": the shells fall for a while";
  }
}

// The rainbow counts for its goal as it is set off, and its points come later: leaving or closing
// before them keeps the stars that the bonus of the moves left will light.
TEST_F(LevelInterface, ARainbowGoalLeftBeforeItsPointsKeepsTheStarsOfItsBonus) {
  int framesTried = 0;
  for (int frames = 0;; ++frames) {
    const bool closesTheGame = frames % 2 == 1;
    SCOPED_TRACE(testing::Message()
                 << frames << " frames after the set-off" << (closesTheGame ? ", closed" : ""));
    open(4, "moves 9\ngoals rainbow:1", kRainbowGrid);
    game->swap({1, 4}, {2, 4});
    game->waitUntil([] { return goals().SpecialRainbowNeed <= 0; }, "the rainbow set off");
    game->step(frames);
    if (QVXUtils::gm->score > 0) {
      break;
    }
    ++framesTried;
    EXPECT_EQ(gum().starStatus, 0) << "no star has lit";
    leaveAndFindTheWinSaved(*game, 4, closesTheGame, GameUIManager::kStarCount);
  }
  EXPECT_GE(framesTried, 3) << "the rainbow takes a while to score";
}

TEST_F(LevelInterface, WithNoHeartLeftTheQuestionToLeaveSpeaksOfNone) {
  open(7, kEndless);
  GameDataManager::Instance->setHeartNum(0);
  EXPECT_EQ(leaveThroughThePause(*game), "If you leave now,\nthis level is lost.");
  EXPECT_EQ(saved().heart_num, 0);
  EXPECT_EQ(saved().level_num, 0);

  open(4, "moves 9\ngoals r:3");
  GameDataManager::Instance->setHeartNum(0);
  matchApples();
  game->waitUntil([] { return goals().isWonAsItStands(); }, "the win");
  EXPECT_EQ(leaveThroughThePause(*game), "Your win is saved.");
  EXPECT_EQ(saved().heart_num, 0);
  EXPECT_EQ(saved().level_num, 4);
}

// The last move's match passes the score: the level is won, though it ends only once the board
// rests.
TEST_F(LevelInterface, AScorePassedOnTheLastMoveIsWonInEveryFrameBeforeTheBoardRests) {
  for (const bool closesTheGame : {false, true}) {
    int framesTried = 0;
    for (int frames = 0;; ++frames) {
      SCOPED_TRACE(testing::Message()
                   << frames << " frames after the match" << (closesTheGame ? ", closed" : ""));
      open(4, "moves 1\ngoals score:10");
      matchApples();
      game->waitUntil([] { return QVXUtils::gm->score > 10; }, "the winning match");
      game->step(frames);
      if (goals().isGameOver) {
        break;
      }
      ++framesTried;
      // A score alone lights no star.
      leaveAndFindTheWinSaved(*game, 4, closesTheGame, 0);
    }
    EXPECT_GE(framesTried, 6) << "the board is still moving after the match";
  }
}

TEST_F(LevelInterface, AScorePassedWithMovesToPlayIsNoWinYetAndLeavingItCostsAHeart) {
  open(7, "moves 9\ngoals score:10");
  matchApples();
  game->waitUntil([] { return goals().isPlayerWon(); }, "the score passed");
  EXPECT_EQ(leaveThroughThePause(*game), kGivingUp);
  game->restart();
  EXPECT_EQ(saved().heart_num, 4);
  EXPECT_EQ(saved().level_num, 0);
}

TEST_F(LevelInterface, ClosingAResultLeadsToTheMapAndNoFurther) {
  for (const bool won : {true, false}) {
    open(7, kEndless);
    gum().showWinOrLose(won, 100);
    const std::string buttons = won ? "GameWinPanel/ButtonGroup" : "GameLosePanel/ButtonGroup";
    game->waitFor(buttons);
    game->tap(buttons + "/close");
    game->waitForScene("map");
    game->wait(3);
    EXPECT_FALSE(game->isVisible("PanelPlay")) << won;
    EXPECT_EQ(saved().heart_num, won ? 5 : 4);
    EXPECT_EQ(GameDataManager::Instance->getLevelNumber(), 7);
  }
}

TEST_F(LevelInterface, EveryAdAfterAResultEndsInItsButtons) {
  for (const char* settings :
       {R"({"adNetworkEnabled": false})", R"({"videoAdsEnabled": false})", "{}"}) {
    for (const bool won : {true, false}) {
      options.settings = settings;
      open(7, kEndless);
      gum().showWinOrLose(won, 100);
      game->waitFor("HouseCard");
      const char* buttons = won ? "GameWinPanel/ButtonGroup" : "GameLosePanel/ButtonGroup";
      EXPECT_FALSE(game->isVisible(buttons));
      game->tap("HouseCard/page/close");
      game->waitFor(buttons);
    }
  }
}

TEST_F(LevelInterface, AnAdThatCannotBeShownStillEndsInTheButtons) {
  for (const char* settings : {R"({"adNetworkEnabled": false})", R"({"videoAdsEnabled": false})"}) {
    options.settings = settings;
    open(7, kEndless);
    // The share sheet takes the screen that the ad would need.
    shareStage(7);
    gum().showWinOrLose(false, 100);
    game->waitFor("GameLosePanel/ButtonGroup");
    EXPECT_FALSE(game->isVisible("HouseCard")) << settings;
  }
}

}  // namespace
}  // namespace quillby
