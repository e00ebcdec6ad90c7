/*
 * Plays tiny boards drawn as text through to their result and checks how goals end a level, what
 * becomes of leftover moves and time, when a loss can be continued, how spawning chances are
 * rolled and how the boss's bar looks. A test builds a Level from a grid and a header, adjusts its
 * winning conditions, makes a move and lets playOut run the game to an outcome. Fields have to be
 * set before the move or wait that reads them.
 */
#include "data/game_data.h"
#include "goals/blood_bar.h"
#include "level_ui/game_ui_manager.h"
#include "types/small_board.h"

namespace quillby {
namespace {

using testing::ElementsAre;

enum class Outcome { Won, Lost, Offer };

/// A small board that ends when its goals are met.
class Level : public SmallBoard {
 public:
  // The flag follows from the header's text, so tests in which one goal ends the level by itself
  // have to clear it again.
  Level(std::string_view grid, std::string_view header) : SmallBoard(grid, header) {
    wc().isMultiCollectGame = header.find("goals") != std::string_view::npos;
  }

  static GameUIManager& ui() { return *gm().gum; }

  // Waits for the continue panel or the GameOver state, whichever comes first. The panel is looked
  // at before the win, so a panel that opened on a won level would come out as Offer and fail a
  // test expecting Won.
  Outcome playOut() {
    const auto isOffered = [] { return ui().buyMorePanel->activeSelf(); };
    driver().waitUntil([&] { return isOffered() || gm().gameState == GameState::GameOver; },
                       "the result", 180);
    // A won level has no turn to give back, which a power's last seconds might hold closed.
    EXPECT_TRUE(wc().isPlayerWon() ? wc().isBoardStill() : wc().isBoardAtRest());
    if (isOffered()) {
      return Outcome::Offer;
    }
    return wc().isPlayerWon() ? Outcome::Won : Outcome::Lost;
  }

  // Coins are set to exactly the price, not added to, so the purchase does not depend on what
  // earlier tests left in this shared count.
  static void buyContinue() {
    Commondata::coin_count = Constants::buy_movetime_need_coin;
    ui().buyMoreConfirm();
  }
};

/// Swapping the last two cells of its top row matches three apples.
constexpr const char* kApples = "r r . r / . . . . / . . . .";

// Cells are given as column and row from 1, with row 1 at the bottom. In kApples this drags the
// last r of row 3 one step left, which turns r r . r into three in a row. Grids of four rows
// therefore keep their apples in the second line of the drawing.
void matchApples() {
  SmallBoard::gm().draggedFromHere({4, 3}, {3, 3});
}

// Each grid is played twice with one move allowed: once for a count which that move can reach,
// such as 3, and once for 5000 more, such as 5003, where the same move must end in an offered
// continue.
TEST(Goals, EachKindIsWonByTheLastMoveAndMissedWhenOneMoreIsWanted) {
  struct Case {
    const char* goal;
    int count;
    const char* grid;
  };
  const Case cases[] = {
      {"r", 3, kApples},
      {"score", 1, kApples},
      {"monster", 1, "r r . r / R2 . . . / . . . ."},
      {"shell", 1, "t . . . / r r . r / - - - . / - - - ."},
      {"butter", 2, "Br Br . r / . . . . / . . . ."},
      {"boss", 3, "r r . r / X X X . / . . . ."},
      {"climber-r", 1, ". . . . / mr r . r / . . . . / . . . ."},
      {"lollipop", 1, "r r . r / l . . . / . . . ."},
      {"mushroom", 1, "r r . r / M1 . . . / . . . ."},
      {"jelly", 1, "r r . r / Jr . . . / . . . ."},
      {"line", 1, "vr r . r / . . . . / . . . ."},
      {"bomb", 1, "xr r . r / . . . . / . . . ."},
      {"rainbow", 1, "r r w r / . . . . / . . . ."},
      {"silver", 1, "hr r . r i / . . . . . / . . . . ."},
      {"grass", 1, "r r . r / G . . . / . . . ."},
  };
  for (const auto& [goal, count, grid] : cases) {
    for (const bool reachable : {true, false}) {
      SCOPED_TRACE(fmt::format("{}, reachable: {}", goal, reachable));
      const int wanted = reachable ? count : count + 5000;
      Level level(grid, fmt::format("moves 1\ngoals {}:{}", goal, wanted));
      level.wc().chanceToSpawn = level.wc().upMonsterChanceToSpawn = 0;
      matchApples();
      level.driver().wait(0.5f);
      // The counter holds moves made, not moves left. A refused swap would leave it at 0, and the
      // case stops here instead of waiting in vain for a result.
      ASSERT_EQ(level.gm().moves, 1);
      EXPECT_EQ(level.playOut(), reachable ? Outcome::Won : Outcome::Offer);
    }
  }
}

// One of three moves is spent, so the win has to come from the flag that lets this goal end the
// level and not from running out of moves.
TEST(Goals, AGoalCanEndTheLevelByItselfWithMovesToSpare) {
  struct Case {
    const char* goal;
    int count;
    bool LevelGoals::* ends;
    const char* grid;
  };
  const Case cases[] = {
      {"score", 1, &LevelGoals::scoreEndsGame, kApples},
      {"r", 3, &LevelGoals::typeEndsGame, kApples},
      {"butter", 2, &LevelGoals::shadesEndsGame, "Br Br . r / . . . . / . . . ."},
      {"shell", 1, &LevelGoals::treasureEndsGame, "t . . . / r r . r / - - - . / - - - ."},
      {"mushroom", 1, &LevelGoals::christmasTreeEndsGame, "r r . r / M1 . . . / . . . ."},
      {"climber-r", 1, &LevelGoals::upMonsterEndsGame, ". . . . / mr r . r / . . . . / . . . ."},
      {"boss", 3, &LevelGoals::bossEndGame, "r r . r / X X X . / . . . ."},
      {"jelly", 1, &LevelGoals::isColorJellyEnd, "r r . r / Jr . . . / . . . ."},
  };
  for (const auto& [goal, count, ends, grid] : cases) {
    SCOPED_TRACE(goal);
    Level level(grid, fmt::format("moves 3\ngoals {}:{}", goal, count));
    level.wc().chanceToSpawn = level.wc().upMonsterChanceToSpawn = 0;
    level.wc().isMultiCollectGame = false;
    level.wc().*ends = true;
    // A second without a move shows that the flag alone ends nothing while its goal is unmet.
    level.driver().wait(1);
    ASSERT_FALSE(level.wc().isGameOver);
    matchApples();
    EXPECT_EQ(level.playOut(), Outcome::Won);
  }
}

TEST(Goals, AClimberTakenWithoutItsOwnFlightStillCounts) {
  Level level(". . . / . . . / mr . .", "moves 3\ngoals climber-r:1");
  level.wc().upMonsterChanceToSpawn = 0;
  level.gm().destroyInTime(level.gm().board(1, 1), 0, 0, Vec3(0));
  EXPECT_EQ(level.playOut(), Outcome::Won);
}

// The first match meets the red goal, yet the level stays open. Once the second move is spent, the
// shortfall in blue and grass does not prevent the win, since blue's count is zero and grass is no
// longer required.
TEST(Goals, AGoalThatIsNotRequiredHoldsUpTheEndButNotTheWin) {
  Level level(kApples, "moves 2\ngoals r:3 b:500 grass:9");
  level.wc().numToGet[colour_slot::kBlue] = 0;
  level.wc().ChocolateRequiredWin = false;
  matchApples();
  level.settle();
  EXPECT_FALSE(level.wc().isGameOver);
  level.gm().playerMadeAMove();
  EXPECT_EQ(level.playOut(), Outcome::Won);
}

TEST(Goals, AScoreMustBePassedNotMet) {
  Level level(kApples, "goals score:100");
  level.wc().isMultiCollectGame = false;
  level.gm().score = 100;
  EXPECT_FALSE(level.wc().isPlayerWon());
  level.gm().score = 101;
  EXPECT_TRUE(level.wc().isPlayerWon());
}

// One match yields three reds and need not yield a blue, but 3 covers the total of 2 + 1.
TEST(Goals, TheBearLivesOnAllItsColoursTogether) {
  Level level(kApples, "goals r:2 b:1\nbear");
  matchApples();
  EXPECT_EQ(level.playOut(), Outcome::Won);
}

// One of eight moves is played, leaving seven. At five moves a piece that takes two pieces, the
// second covering a remainder of two, and 8 - 5 - 5 gives the -2 expected for allowedMoves.
TEST(Ending, LeftoverMovesBecomeLinePiecesThatAllGoOff) {
  Level level("r r . r . . / . . . . . . / . . . t . . / . . . . . . / . . . . . .",
              "moves 8\ngoals r:3");
  level.wc().movesPerSpecial = 5;
  level.gm().draggedFromHere({4, 5}, {3, 5});
  EXPECT_EQ(level.playOut(), Outcome::Won);
  EXPECT_EQ(level.wc().allowedMoves, -2);
  EXPECT_LE(level.wc().SpecialHVNeed, -2);
  EXPECT_THAT(level.picture(), testing::Not(testing::ContainsRegex("[hvxwz!]")));
  EXPECT_THAT(level.picture(), testing::HasSubstr("t"));
}

// The swap brings the r of column 3 down from row 4, so row 3 begins with r r r. The 39 moves left
// fill seven whole steps of five, which gives the bound of -7.
TEST(Ending, ManyLeftoverMovesAllGoOffAndLinesMakeSpecialsAgain) {
  Level level("g b y r g b / b y r g b y / y r r b y r / r r b y r g / g b y r g b / b y r g b y",
              "moves 40\ncolours b y r g\ngoals r:3");
  level.wc().movesPerSpecial = 5;
  level.gm().draggedFromHere({3, 4}, {3, 3});
  EXPECT_EQ(level.playOut(), Outcome::Won);
  EXPECT_LE(level.wc().SpecialHVNeed, -7);
  EXPECT_THAT(level.picture(), testing::Not(testing::ContainsRegex("[hvxwz]")));
  EXPECT_TRUE(level.gm().matchesMakeSpecials);
}

TEST(Ending, ABoardOfThreeColoursEndsWithEverySpecialGoneOff) {
  Level level("y r b y r b / r b y r b y / b y r r y r / y r r y r b / r b y r b y / b y r b y r",
              "moves 40\ncolours b y r\ngoals r:3");
  level.gm().draggedFromHere({4, 4}, {4, 3});
  EXPECT_EQ(level.playOut(), Outcome::Won);
  EXPECT_THAT(level.picture(), testing::Not(testing::ContainsRegex("[hvxwz]")));
  EXPECT_TRUE(level.gm().matchesMakeSpecials);
}

// No move is made: the red goal is met by writing its count. Leftover moves are kept from becoming
// pieces, so the drawn hg is the one special at the start, and a sum of -2 needs at least one more
// from the cascades.
TEST(Ending, TheCascadesOfTheBonusMakeSpecialsThatGoOffToo) {
  // When the line piece clears its row, the first column closes up into four apples.
  Level level("r b y b y / r g b y g / hg b y g b / r y g b y / r b y g b",
              "moves 5\ncolours b y r g\ngoals r:1");
  level.wc().specialTheLeftovers = false;
  level.gm().matchCount[colour_slot::kRed] = 1;
  EXPECT_EQ(level.playOut(), Outcome::Won);
  const WinningConditions& wc = level.wc();
  EXPECT_LE(wc.SpecialHVNeed + wc.SpecialBoomNeed + wc.SpecialRainbowNeed, -2);
  EXPECT_THAT(level.picture(), testing::Not(testing::ContainsRegex("[hvxwz]")));
}

TEST(Ending, CoinsDropThroughTheWholeBonus) {
  Level level("g b y r g b / b y r g b y / y r r b y r / r r b y r g / g b y r g b / b y r g b y",
              "moves 40\ncolours b y r g\ngoals r:3\nspawn coin:100");
  level.wc().movesPerSpecial = 5;
  // The bonus's cascades make no specials from the start.
  level.wc().bonusChainSeconds = 0;
  level.gm().draggedFromHere({3, 4}, {3, 3});
  EXPECT_EQ(level.playOut(), Outcome::Won);
  EXPECT_GE(std::ranges::count(level.picture(), '$'), 6);
}

TEST(Ending, ASpecialUnderAFaceDownSlateGoesOffToo) {
  Level level("r r . r / . T1h . . / . . . .", "moves 5\ngoals r:3");
  matchApples();
  EXPECT_EQ(level.playOut(), Outcome::Won);
  EXPECT_THAT(level.picture(), testing::Not(testing::ContainsRegex("[hvxwz]")));
  EXPECT_LE(level.wc().SpecialHVNeed, -2);
}

// With the move limit off, the seconds left are spent instead of moves. timeKeeper counts upwards,
// so a gap below 1 to TimeGiven means that the bonus has used up the rest.
TEST(Ending, LeftoverTimeIsSpentToo) {
  Level level(kApples, "time 30\ngoals r:3");
  level.wc().isMaxMovesGame = false;
  matchApples();
  EXPECT_EQ(level.playOut(), Outcome::Won);
  EXPECT_LT(level.wc().TimeGiven - level.wc().timeKeeper, 1);
  EXPECT_LE(level.wc().SpecialHVNeed, -4);
}

TEST(Ending, ABoardWithoutRoomForSpecialsStillEnds) {
  Level level("S S S / S t S", "moves 5\ngoals r:1");
  level.gm().matchCount[colour_slot::kRed] = 1;
  EXPECT_EQ(level.playOut(), Outcome::Won);
  level.wc().PetrandomSpecialABoard_Bomb();
  EXPECT_EQ(level.wc().selected_temp, nullptr);
}

TEST(Ending, OneReshuffleGivesAMoveOrTheLevelIsLost) {
  for (const bool hasRoom : {true, false}) {
    // No order of these pieces has a move, but with four in a row some colouring does.
    Level level(hasRoom ? ". . . . G" : ". . G . .", "goals b:500");
    level.gm().isCheckingPossibleMoves = false;
    // Both waits are needed: without the first, the second would be satisfied before the reshuffle
    // had begun.
    level.driver().waitUntil([&] { return level.gm().isReshuffling(); });
    level.driver().waitUntil([&] { return !level.gm().isReshuffling(); });
    if (hasRoom) {
      level.settle();
    } else {
      EXPECT_EQ(level.playOut(), Outcome::Lost);
    }
  }
}

TEST(Ending, ALossIsOfferedAContinueThatReopensTheLevel) {
  struct Case {
    LoseReason reason;
    const char* header;
    const char* grid;
  };
  // The last two rows share a grid and differ by the header's single move. When the climber and
  // the last move end the level on the same turn, NoMoves is the reason reported.
  const Case cases[] = {
      {LoseReason::NoMoves, "moves 1\ngoals b:500", kApples},
      {LoseReason::CountDownBoom, "goals b:500\nspawn countdown:0 fuse:1", ". . . / . cr ."},
      {LoseReason::UpMonster, "goals climber-r:5\nspawn climber:0", ". . . / . mr ."},
      {LoseReason::NoMoves, "moves 1\ngoals climber-r:5\nspawn climber:0", ". . . / . mr ."},
  };
  for (const auto& [reason, header, grid] : cases) {
    SCOPED_TRACE(header);
    Level level(grid, header);
    level.gm().playerMadeAMove();
    ASSERT_EQ(level.playOut(), Outcome::Offer);
    EXPECT_EQ(level.wc().noMoreType, reason);
    Level::buyContinue();
    level.settle();
    EXPECT_FALSE(level.wc().GameOverWithOutSpecial);

    // Setting the allowance to the moves already made leaves none, so the reopened level fails
    // again and must offer a second continue.
    level.wc().allowedMoves = level.gm().moves;
    EXPECT_EQ(level.playOut(), Outcome::Offer);
  }
}

TEST(Ending, TimeRunsAtOnePaceAndItsEndIsFinal) {
  Level level(kApples, "time 20\ngoals b:500");
  level.wc().isMaxMovesGame = false;
  level.gm().moves = level.wc().allowedMoves;
  level.wc().startThisGame();
  const float before = level.wc().timeKeeper;
  level.driver().wait(5);
  EXPECT_EQ(level.wc().timeKeeper, before + 5);
  EXPECT_EQ(level.playOut(), Outcome::Lost);
}

// The single move is used up, then two are handed back after isGameOver is set. The count drops
// from 1 to -1, and the level has to return to play.
TEST(Ending, MovesThatAPetGivesBackAtTheLastMomentArePlayed) {
  Level level(kApples, "moves 1\ngoals b:500");
  matchApples();
  level.driver().waitUntil([&] { return level.wc().isGameOver; });
  level.gm().moves -= 2;
  level.settle();
  EXPECT_EQ(level.gm().gameState, GameState::GameActive);
}

// The percentage becomes one chance in a whole number: 100 / 30 is cut to 3, so about 1000 of 3000
// rolls hit, and 100 / 51 is cut to 1, so each roll hits. At 30 the standard deviation is about
// 26, which the tolerance of 70 allows for.
TEST(Spawning, ChancesAreOneInAWholeNumberAndTreasuresTakeTurns) {
  Level level(kApples, "goals shell:2 conch:2");
  WinningConditions& wc = level.wc();
  constexpr int kRolls = 3000;
  for (const auto& [percent, expected] : {std::pair{0, 0}, {30, 1000}, {51, kRolls}}) {
    wc.chanceToSpawn = percent;
    int hits = 0;
    for (int roll = 0; roll < kRolls; ++roll) {
      hits += wc.canSpawnTreasure() ? 1 : 0;
    }
    EXPECT_NEAR(hits, expected, percent == 30 ? 70 : 0) << percent;
  }
  wc.maxOnScreen = 0;
  EXPECT_FALSE(wc.canSpawnTreasure());
  // Braced initialisers are evaluated from left to right, so the three calls run in the order in
  // which their results are listed.
  EXPECT_THAT((std::array{wc.TreasureTypeSpawn(), wc.TreasureTypeSpawn(), wc.TreasureTypeSpawn()}),
              ElementsAre(1, 0, 1));
}

TEST(Boss, StandsOverItsCellsWithAFullBar) {
  Level level(". X X / . X X / . X X", "goals boss:12");
  const Vec3 middle = (level.gm().getBoardPosition(2, 1) + level.gm().getBoardPosition(3, 3)) / 2.f;
  EXPECT_LT(glm::distance(Vec2(level.wc().BossPanelobj->position()), Vec2(middle)), 0.01f);
  EXPECT_EQ(level.driver().text("Boss/BloodBar"), "12/12");
  EXPECT_EQ(level.wc().BloodBarobj->require<Slider>().value(), 1);
}

// The 99 in the text is the bar's own default, as the test sets no maximum.
TEST(Boss, ThePlainBarFollowsItsFields) {
  Level level(kApples, "");
  auto& bar = level.driver().require("UI Root").addChild("PlainBar").add<BloodBar>();
  bar.positionX = 100;
  bar.positionY = 200;
  bar.current_count = 7;
  level.driver().step(2);
  EXPECT_EQ(level.driver().text("PlainBar"), "7/99");
  EXPECT_LT(glm::distance(level.driver().screenPoint(bar.object()), Vec2(100, 200)), 0.1f);
}

}  // namespace
}  // namespace quillby
