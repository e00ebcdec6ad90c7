/*
 * Plays every level that has a guide by following that guide, and checks after each step that the
 * game shows what the step's text promised. `lessons` maps a level to its checks in step order,
 * `missedSteps` runs one seeded game against them, and `expectLessons` repeats that over several
 * seeds and limits how many may fail. The checks read the running game through globals, so they
 * mean something only while the `Driver` is alive, and each one has to be evaluated right after
 * its own step.
 */
#include <gtest/gtest.h>

#include "data/game_data.h"
#include "goals/winning_conditions.h"
#include "level_ui/game_ui_manager.h"
#include "level_ui/tutorial/guide_data.h"
#include "playtest/bot/bot.h"

namespace quillby {
namespace {

using namespace colour_slot;
using Check = std::function<bool()>;

Board& at(Cell cell) {
  return QVXUtils::gm->iBoard(cell);
}

Check holds(Cell cell, int kind) {
  return [=] { return at(cell).holds(kind); };
}

Check covered(Cell cell, int kind, int durability) {
  return [=] { return at(cell).panel.is(kind) && at(cell).panel.durability() == durability; };
}

// The closure keeps its own copy of the cells, because callers pass braced lists that are gone by
// the time the check runs.
Check cleared(const std::vector<Cell>& cells) {
  return [=] {
    return std::ranges::all_of(cells, [](Cell c) { return at(c).panel.is(panel_type::kBasic); });
  };
}

// A minimum, not an exact count, because a cascade can gather more pieces than the guided move
// itself.
Check gathered(int slot, int count) {
  return [=] { return QVXUtils::gm->matchCount.at(slot) >= count; };
}

Check collected(int count) {
  return [=] { return QVXUtils::gm->gum->typeCurrentCount >= count; };
}

/// Something of the kind lies in this row or a lower one.
Check downTo(int row, int kind) {
  return [=] {
    return std::ranges::any_of(QVXUtils::gm->cells(), [&](const Board* cell) {
      // Rows count upwards from the bottom, so `downTo(6, kind)` also accepts a piece that has
      // dropped to row 5.
      return cell->holds(kind) && cell->arrayRef.y <= row;
    });
  };
}

// Captures the caller's pointer by reference, so that pointer variable must outlive the check;
// binding a temporary here would leave the closure dangling.
Check heard(const char* sound, const Driver* const& game) {
  return [sound, &game] { return game->hasPlayed(sound); };
}

/// For each guided level, what its text promises once each step is done. A step that only waits for
/// the next button must show what it speaks of.
std::map<int, std::vector<Check>> lessons(const Driver* const& game) {
  using namespace piece_type;
  using namespace panel_type;
  const Check lineFired = heard("arrowSoundFx", game);
  const Check bear = [] { return static_cast<bool>(QVXUtils::gm->gum->bac); };
  const Check sauce = [] { return at({5, 4}).piece()->slotNum == kSauce; };
  const Check caged = covered({3, 2}, kSnowMonster, 0);
  const Check branchBroken = [] { return QVXUtils::wc->snowMonsterBlood.at(0) < 4; };
  // The kind is tested first, so the label is read only while the countdown piece is still in its
  // cell. With a `BoomMoves` of 8, the label has to read "7" after one move.
  const Check ticked = [] {
    return at({5, 1}).holds(kCountDownBoom) &&
           at({5, 1}).piece()->thisPiece->getBelow<Label>()->text ==
               std::to_string(QVXUtils::wc->BoomMoves - 1);
  };
  const Check defused = [] { return !at({5, 1}).holds(kCountDownBoom); };
  // Keys are level numbers counted from 1, and a check's position in its list is the step it
  // belongs to. Level 1, for example, needs at least 3 blue after its first step and at least 6
  // after its second.
  return {
      {1, {gathered(kBlue, 3), gathered(kBlue, 6)}},
      {2, {holds({3, 5}, kVertical), lineFired}},
      {3, {holds({4, 2}, kHorizontal), lineFired}},
      {4, {holds({6, 5}, kBomb), heard("bombSoundFx", game)}},
      {6, {cleared({{3, 4}})}},
      {7, {holds({5, 6}, kSpecialFive), gathered(kBlue, 8)}},
      {8, {bear, bear, gathered(kPurple, 3)}},
      {9, {cleared({{5, 3}, {6, 3}})}},
      {10, {holds({5, 3}, kBomb), lineFired, lineFired}},
      {12, {covered({4, 1}, kRandomMonster, 2), cleared({{4, 1}})}},
      {13, {cleared({{1, 1}, {2, 1}, {3, 1}, {2, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}})}},
      {15, {holds({1, 9}, kTreasure), downTo(7, kTreasure), downTo(6, kTreasure)}},
      {18, {cleared({{3, 2}, {4, 2}, {5, 2}})}},
      {19, {cleared({{1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}, {7, 4}})}},
      {23,
       {holds({4, 1}, kMoveUpMonster), holds({4, 2}, kMoveUpMonster), holds({4, 2}, kMoveUpMonster),
        collected(4)}},
      {26, {cleared({{2, 3}, {2, 5}, {2, 8}})}},
      {27, {holds({5, 4}, kLollipop), collected(3)}},
      {34, {sauce, gathered(kSauce, 3)}},
      {39, {covered({5, 2}, kChocolate, 1), cleared({{5, 2}})}},
      {44,
       {covered({5, 4}, kChristmasTree, 2), covered({5, 4}, kChristmasTree, 1), cleared({{5, 4}})}},
      {50, {covered({9, 2}, kFlower, 1), cleared({{9, 2}})}},
      {62, {ticked, defused}},
      {236, {holds({5, 7}, kSilverCoin)}},
      {237, {caged, branchBroken, caged}},
  };
}

/// Follows a level's guide to its end, and returns the steps that were left out or went otherwise
/// than they say.
std::string missedSteps(int level, std::uint64_t seed) {
  Driver game({.seed = seed, .scene = "GameScene", .level = level, .inMemory = true});
  // A named variable, because the checks hold a reference to this pointer until the end of the
  // function.
  const Driver* running = &game;
  // `at` throws for a level without an entry, so a newly guided level fails here until its lesson
  // is added to the map.
  const std::vector<Check> promises = lessons(running).at(level);
  // Guide data numbers levels from zero, hence `level - 1`. A guide that gains or loses a step
  // shows up here as a different count.
  EXPECT_EQ(std::ssize(promises), GuideTypeData::guidegamelnewplay_num(level - 1));
  // A step is over when the guide waits again, when the game is no longer active, or when the
  // guide has ended and the player may move.
  const auto pauses = [] {
    // A lucky cascade may win the level with the guide's last move.
    return isGuideWaiting() || QVXUtils::gm->gameState != GameState::GameActive ||
           (!Guidedata::guide_state && Driver::isPlayersTurn());
  };
  std::string missed;
  game.waitUntil(isGuideWaiting, "the first step");
  for (int step = 0; step < std::ssize(promises); ++step) {
    // Despite its name, `current_guide_level` is compared with the step within this level. A step
    // the guide skipped is not followed, and its check is not evaluated; it goes straight into the
    // missed ones.
    const bool shown = Guidedata::guide_state && Guidedata::current_guide_level == step;
    if (shown) {
      followGuide(game);
      game.waitUntil(pauses, "the step's end");
    }
    if (!shown || !promises[step]()) {
      missed += fmt::format(" seed {} step {};", seed, step);
    }
  }
  EXPECT_EQ(Guidedata::guide_and_level, level - 1) << "seed " << seed;
  return missed;
}

void expectLessons(int level, int seeds, int mostFailures) {
  std::string missed;
  int failures = 0;
  for (int seed = 1; seed <= seeds; ++seed) {
    const std::string steps = missedSteps(level, seed);
    // Counts seeds, not steps: a seed that misses two steps adds one failure, though both steps
    // appear in the message.
    failures += steps.empty() ? 0 : 1;
    missed += steps;
  }
  testing::Test::RecordProperty("failures", failures);
  EXPECT_LE(failures, mostFailures) << missed;
}

// Runs while GoogleTest registers the parameterized tests, before a `Driver` exists, so it can
// rely only on static level data.
auto guidedLevels() {
  std::vector<int> levels;
  for (int level = 1; level <= Commondata::GameTotalLevelNumber; ++level) {
    if (GuideTypeData::level_have_guide(level - 1) != GuideType::Guide_null) {
      levels.push_back(level);
    }
  }
  return testing::ValuesIn(levels);
}

using GuidedLevel = testing::TestWithParam<int>;
using GuidedLevelSoak = testing::TestWithParam<int>;

TEST_P(GuidedLevel, TeachesWhatItSays) {
  expectLessons(GetParam(), 2, 0);
}

// Tolerates luck in the cascades: of seeds 1 to 100, five may miss a step and a sixth fails the
// level.
TEST_P(GuidedLevelSoak, TeachesWhatItSaysOnNearlyEverySeed) {
  expectLessons(GetParam(), 100, 5);
}

// The empty prefix and the printed parameter give names such as `GuidedLevel.TeachesWhatItSays/7`,
// where 7 is the level.
INSTANTIATE_TEST_SUITE_P(, GuidedLevel, guidedLevels(), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(, GuidedLevelSoak, guidedLevels(), testing::PrintToStringParamName());

}  // namespace
}  // namespace quillby
