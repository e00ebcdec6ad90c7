/*
 * Plays a small fixed board with one owned pet and checks when its skills fire and what they pay.
 * A skill can come by chance as the level begins, when enough pieces are destroyed, or as extra
 * coins for a win. Most tests don't play for this: they write the count of destroyed pieces into
 * the game manager or call the win panel, then wait for the animations. Purse::saved() takes a
 * snapshot of what the player owns, and its gain() tells what has been added since, so the
 * snapshot must be taken before the skill fires.
 */
#include "engine/game_manager.h"
#include "goals/winning_conditions.h"
#include "level_ui/game_ui_manager.h"
#include "pet_fixture.h"
#include "pets/animation_machine_controller.h"
#include "pets/level/pet_skill_produce_in_game.h"
#include "pets/pet_animation_control.h"

namespace quillby {
namespace {

constexpr int kLevel = 29;
// Has to agree with "moves 20" in the sketch below.
constexpr int kMoves = 20;
/// Long enough for two skills, one after the other.
constexpr float kSkillSeconds = 10;

// The goal of 99 is far above the three r pieces on the board, so the level is not won while the
// skills are being watched.
DriverOptions levelWith(int pet, int level) {
  return {
      .scene = "GameScene",
      .level = kLevel,
      .sketches = {{kLevel, "moves 20\ngoals r:99\nr r b r y\ng y g y b\ny b y b g\nb g b g y"}},
      .stored = saveWithPet(pet, level),
      .settings = R"({"adNetworkEnabled": false, "videoAdsEnabled": false})",
      .inMemory = true};
}

GameManager& gm() {
  return *QVXUtils::gm;
}

/// A letter for each special piece on the board: line, bomb or rainbow.
std::string specials() {
  std::string letters;
  for (const Board* cell : gm().cells()) {
    if (cell->isFilled() && cell->pd()->typeNumber != piece_type::kNormal) {
      // The type number picks the letter: 1 and 2 both give l, 3 gives b and 4 gives r. A higher
      // number makes at() throw.
      letters += std::string_view(" llbr").at(cell->pd()->typeNumber);
    }
  }
  return letters;
}

// Skips the play and raises the win panel directly, returning as soon as its coins are there,
// before they have been counted up.
void win(Driver& game) {
  gm().gum->showWinOrLose(true, 100);
  game.waitFor("GameWinPanel/Coins");
  game.step();
}

// What one pet at one level should do. A field left at its default means that the pet has no such
// skill yet, and the test checks that too.
struct SkillCase {
  int pet;
  int level;
  /// What the chance gives the first time out.
  const char* piece = "";
  int luckyMoves = 0;
  /// The counter: the pieces that it needs, of which colour, and what it gives.
  int needed = 0;
  // Index into matchCount. Pet 7 reaches its 150 through slot 1 here and through slot 0 in the
  // test of two skills, so its counter is not tied to one colour.
  int slot = 1;
  Purse earned{};
  int earnedMoves = 0;
  // Comes on top of the 200 coins for a first win.
  int winBonus = 0;
};

// Many pets appear just below and just above a gate: pet 5 has its counter at level 4 and gains
// the bomb at 5. Counters shrink with the level: pet 9 needs 34, 32, 28 and 26 pieces at levels 4,
// 5, 7 and 8, two fewer for each level.
const SkillCase kCases[] = {
    {.pet = 0, .level = 1, .piece = "l"},
    {.pet = 1, .level = 1, .needed = 40, .slot = 0, .earned = {.cell = 1}},
    {.pet = 2, .level = 1, .piece = "b"},
    {.pet = 3, .level = 1, .winBonus = 200},
    {.pet = 4, .level = 4, .winBonus = 210},
    {.pet = 4, .level = 5, .needed = 150, .earned = {.area = 1}, .winBonus = 240},
    {.pet = 5, .level = 4, .needed = 150, .earned = {.coins = 53}},
    {.pet = 5, .level = 5, .piece = "b", .needed = 150, .earned = {.coins = 54}},
    {.pet = 6, .level = 4, .needed = 37, .slot = 2, .earned = {.cell = 1}},
    {.pet = 6, .level = 5, .needed = 36, .slot = 2, .earned = {.cell = 1}, .winBonus = 200},
    {.pet = 7, .level = 4, .luckyMoves = 3},
    {.pet = 7, .level = 5, .luckyMoves = 3, .needed = 150, .earned = {.row = 1}},
    {.pet = 8, .level = 4, .piece = "b"},
    {.pet = 8, .level = 5, .piece = "b", .needed = 40, .slot = 5, .earned = {.area = 1}},
    {.pet = 9, .level = 4, .needed = 34, .slot = 3, .earnedMoves = 2},
    {.pet = 9, .level = 5, .needed = 32, .slot = 3, .earnedMoves = 2, .winBonus = 200},
    {.pet = 9, .level = 7, .needed = 28, .slot = 3, .earnedMoves = 2, .winBonus = 220},
    {.pet = 9,
     .level = 8,
     .piece = "r",
     .needed = 26,
     .slot = 3,
     .earnedMoves = 2,
     .winBonus = 230},
    {.pet = 10, .level = 4, .needed = 120, .earned = {.shuffle = 1}},
    {.pet = 10, .level = 5, .luckyMoves = 2, .needed = 110, .earned = {.shuffle = 1}},
    {.pet = 10, .level = 7, .luckyMoves = 2, .needed = 90, .earned = {.shuffle = 1}},
    {.pet = 10,
     .level = 8,
     .luckyMoves = 2,
     .needed = 80,
     .earned = {.shuffle = 1},
     .winBonus = 350},
};

TEST(PetSkills, OpenAtTheirGatesAndPayOnce) {
  for (const SkillCase& each : kCases) {
    SCOPED_TRACE(fmt::format("pet {} at level {}", each.pet, each.level));
    Driver game(levelWith(each.pet, each.level));
    const Purse before = Purse::saved();
    // The objects count from 1 and the pets from 0, so pet 0 is "Pet1".
    const std::string counter = fmt::format("Pet{}/counter", each.pet + 1);
    int& destroyed = gm().matchCount.at(each.slot);

    // One piece short, so the counter must show 1 and nothing may be paid yet. A pet without a
    // counter gets 999, to show that no number of pieces sets anything off.
    destroyed = each.needed > 0 ? each.needed - 1 : 999;
    game.wait(kSkillSeconds);
    EXPECT_EQ(specials(), each.piece);
    EXPECT_EQ(game.text("Moves/number"), std::to_string(kMoves + each.luckyMoves));
    EXPECT_EQ(before.gain(), Purse{});
    EXPECT_EQ(game.isVisible(counter) ? game.text(counter) : "none",
              each.needed > 0 ? "1" : "none");
    EXPECT_TRUE(game.hasPlayed("pet_comeIn"));

    // The last missing piece. The wait is long enough for a second payment to show up, so the
    // comparison also proves that there is just one.
    ++destroyed;
    game.wait(kSkillSeconds);
    EXPECT_EQ(before.gain(), each.earned);
    // The manager counts moves spent, so moves that are given push it below zero: -2 for pet 9 at
    // level 4.
    EXPECT_EQ(gm().moves, -each.luckyMoves - each.earnedMoves);
    EXPECT_TRUE(game.hasPlayed(fmt::format("pet_{}", each.pet)));

    // A fresh snapshot keeps the coins of the win apart from what the counter earned.
    const Purse unpaid = Purse::saved();
    win(game);
    game.wait(7);
    EXPECT_EQ(unpaid.gain(), Purse{.coins = 200 + each.winBonus});
    EXPECT_EQ(game.text("GameWinPanel/Coins/amount"), std::to_string(200 + each.winBonus));
  }
}

TEST(PetSkills, AfterItsFirstLevelAPetIsOnlySometimesLucky) {
  constexpr int kLevels = 60;
  Driver game(levelWith(0, 1));
  int lucky = 0;
  for (int played = 0; played < kLevels; ++played) {
    game.step(2);
    // Asked two frames into the level, while the skill's coroutine is still running.
    lucky += game.require("Pet1").require<Component>().isRunning("SkillBegin") ? 1 : 0;
    scenes::load("GameScene");
  }
  // The chance is 30 in a hundred.
  EXPECT_GT(lucky, 8);
  EXPECT_LT(lucky, 30);
}

TEST(PetSkills, TwoThatFireTogetherBothPayAndLeaveNothingOnScreen) {
  Driver game(levelWith(7, 5));
  const Purse before = Purse::saved();
  // Set at once, so that the counter skill falls due together with the three lucky moves of the
  // same pet.
  gm().matchCount[0] = 150;
  game.wait(kSkillSeconds + 2);
  EXPECT_EQ(before.gain(), Purse{.row = 1});
  EXPECT_EQ(gm().moves, -3);
  const auto& producer = the<PetSkillProduceInGame>();
  for (const auto& banner : producer.SkillsImg) {
    EXPECT_FALSE(banner->isActive()) << banner->name;
  }
  EXPECT_FALSE(producer.TuoWeiEffect->isActive() || producer.TuoWeiEffect1->isActive());
}

TEST(PetSkills, MovesThatComeDuringTheBonusAreSpentOrNotShown) {
  constexpr int kTwoMoves = static_cast<int>(SkillEffect::TwoMoves);
  struct Case {
    /// Seconds after the winning move's ending begins; the bonus spends its last move at 4.
    float fired;
    bool shown;
  };
  // The cases lie close around the last spent move: at 4 the skill is still shown, at 4.5 no
  // longer.
  for (const Case each : {Case{0, true}, Case{2, true}, Case{3, true}, Case{3.5f, true},
                          Case{4, true}, Case{4.5f, false}, Case{6, false}}) {
    SCOPED_TRACE(fmt::format("fired {} s into the ending", each.fired));
    DriverOptions options = levelWith(9, 4);
    options.sketches = {{kLevel, "moves 4\ngoals r:3\nr r b r y\ng y g y b\ny b y b g\nb g b g y"}};
    Driver game(options);
    auto& producer = the<PetSkillProduceInGame>();
    const Object& banner = *producer.SkillsImg.at(kTwoMoves);
    const auto movesLeft = [&] { return std::stoi(game.text("Moves/number")); };
    // Columns and rows count from 1, with row 4 at the top. The swap turns "r r b r y" into "r r r
    // b y", which meets the goal with the first of 4 moves and leaves 3 for the bonus.
    game.swap({3, 4}, {4, 4});
    game.waitUntil([] { return QVXUtils::wc->isGameOver; });
    const float over = Time::now();
    game.waitUntil([&] { return Time::now() - over >= each.fired; });
    producer.ProduceSkill(kTwoMoves);

    bool shown = false;
    std::vector<int> rises;
    int before = movesLeft();
    std::optional<int> underPanel;
    while (!game.isVisible("GameWinPanel/ButtonGroup")) {
      game.step();
      shown = shown || banner.isActive();
      // The bonus only takes moves away, so a rise can come from the skill alone. It must be a
      // single jump of 2, or none when the skill comes too late.
      if (movesLeft() > before) {
        rises.push_back(movesLeft() - before);
      }
      before = movesLeft();
      if (game.isVisible("GameWinPanel")) {
        EXPECT_FALSE(banner.isActive() || producer.TuoWeiEffect1->isActive());
        // The first look under the panel must find 0 and each later one the same as before, so the
        // number cannot change once the panel is up. Staying empty would fail the check after the
        // loop.
        EXPECT_EQ(movesLeft(), underPanel.value_or(0));
        underPanel = movesLeft();
      }
    }
    EXPECT_EQ(shown, each.shown);
    EXPECT_EQ(rises, each.shown ? std::vector{2} : std::vector<int>{});
    EXPECT_EQ(underPanel, 0);
    // Whether shown or not, no move may be left over in the game's own count.
    EXPECT_LE(QVXUtils::wc->allowedMoves, QVXUtils::gm->moves);
  }
}

TEST(PetSkills, WinCoinsShrinkWithEachWinAndArePaidHoweverSoonThePlayerLeaves) {
  Driver game(levelWith(3, 10));
  // The pet adds 300 to each win, so the wins pay 500, 350, 325, 320 and 320. The game must stay
  // the same one throughout, as the wins are counted across scene loads.
  for (const int base : {200, 50, 25, 20, 20}) {
    game.waitUntil(Driver::isPlayersTurn);
    const Purse before = Purse::saved();
    win(game);
    // Leaves while the coins are still being counted up; they must be paid all the same.
    scenes::load("GameScene");
    game.wait(6);
    EXPECT_EQ(before.gain(), Purse{.coins = base + 300});
  }
}

TEST(PetSkills, TheFlipbookPetSpeaksAgainAfterElevenIdles) {
  Driver game(levelWith(5, 1));
  const auto& frames = game.require("Pet6").require<SpriteAnimation>();
  game.waitUntil([&] { return frames.prefix() == "chongwu6_shifa_"; });
  // The opening skill has to be over first, so that the time is measured from the start of a run
  // of idles.
  game.waitUntil([&] { return frames.prefix() == "chongwu6_idle1_"; });
  const float start = Time::now();
  game.audio().sounds.clear();
  game.waitUntil([&] { return game.hasPlayed("pet_5"); });
  EXPECT_EQ(frames.prefix(), "chongwu6_idle2_");
  // Each play of 2.4 seconds may wait a tick for the next.
  EXPECT_NEAR(Time::now() - start, 11 * 2.5f + 0.6f, 1.3f);
}

TEST(PetFigures, AnimationEventsReachBothKindsOfController) {
  constexpr int kFlipbookPet = 5;
  for (const int pet : {0, kFlipbookPet}) {
    Driver game(levelWith(pet, 1));
    game.waitUntil(Driver::isPlayersTurn);
    game.wait(3);
    // This pet is drawn from sprite frames and has its own controller, so the frame prefix is
    // checked; the other pet goes through the relay to an Animator with named states.
    if (pet == kFlipbookPet) {
      the<PetAnimationControl>().ChangePetAnimIdel2();
      game.wait(0.3f);
      EXPECT_THAT(the<PetAnimationControl>().object().require<SpriteAnimation>().prefix(),
                  testing::HasSubstr("idle2"));
      continue;
    }
    auto& relay = the<PlayPetSoundInGame>();
    const auto& animator = relay.AMC->object().require<Animator>();
    relay.AMC->ChangePetAnimIdel2();
    // The new state can be read only after a frame has run.
    game.step();
    EXPECT_EQ(animator.state(), "idle2");
    relay.ChangePetAnim();
    game.step();
    EXPECT_EQ(animator.state(), "shifa");
    game.audio().sounds.clear();
    relay.PlayPetFlySound();
    EXPECT_TRUE(game.hasPlayed("pet_fly"));
  }
}

}  // namespace
}  // namespace quillby
