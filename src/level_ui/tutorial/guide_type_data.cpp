/*
 * Holds the scripted steps of the in-level guides and finds them by level index. Every lookup goes
 * through one private function, which turns the index into a level number, searches a constant
 * table and falls back to an empty guide, so a level without a guide needs no special case. The
 * public functions take the kind, the steps or their count from that result, and the single-step
 * lookup adds a bounds check with an inert step behind it. The tables are built on first use and
 * do not change afterwards, so the references and spans handed out stay valid while the program
 * runs.
 */
#include "level_ui/tutorial/guide_type_data.h"

#include <algorithm>

namespace quillby {
namespace {

// Moves in such a guide swap two neighbouring cells. Steps without a move may stand among them,
// and the guide of level 236 consists of one such step.
constexpr GuideType kSwaps = GuideType::Guide_gameLayer;
// Moves in such a guide drop a booster on one cell. The second cell of the pair is then {0, 0}, a
// mere filler: `hasMove` looks only at the first cell, which must therefore be a real one.
constexpr GuideType kBooster = GuideType::Guide_gameLayerProperty;

// The defaults describe a level without a guide: no kind and no steps.
struct Guide {
  // Counted from 1, unlike the level index that callers pass, so the default 0 matches no entry of
  // the table.
  int levelNumber = 0;
  GuideType type = GuideType::Guide_null;
  // In playing order. The position is the `stepIndex` of the public lookup, so inserting a step
  // shifts those after it, and `GuideManager` has text boxes meant for level 10's third step and
  // level 15's first.
  std::vector<GuideStep> steps;
};

// Returns a reference into one of two function-local statics, which are built on the first call
// and outlive every caller.
const Guide& guideOf(int levelIndex) {
  static const Guide kNone;
  // Each step gives its text, the raised cells and, if it has one, the move; without a move the
  // pair stays at `kNoCell` and the step waits for the next button. A cell is column, then row,
  // with rows counted upwards. In level 1 the plant at {3, 3} goes down to {3, 2} and completes a
  // row with {2, 2} and {4, 2}. Both cells of a swap are also listed among the raised ones, and a
  // new step should keep to that, or part of its move stays under the overlay.
  static const std::vector<Guide> kGuides = {
      {1,
       kSwaps,
       {{"Drag the plant down to make a match of 3.",
         {{2, 2}, {3, 2}, {4, 2}, {3, 3}},
         {{{3, 3}, {3, 2}}}},
        {"Good job! keep matching 3 plants to collect them!",
         {{6, 4}, {6, 5}, {6, 6}, {5, 5}},
         {{{5, 5}, {6, 5}}}}}},
      {2,
       kSwaps,
       {{"Now Let us try matching 4 of the same plants in one row and see what happens!",
         {{2, 5}, {3, 5}, {4, 5}, {5, 5}, {3, 6}},
         {{{3, 5}, {3, 6}}}},
        {"Greate! Now trigger it by matching with the same plant again.",
         {{2, 5}, {2, 6}, {2, 7}, {3, 5}},
         {{{2, 5}, {3, 5}}}}}},
      {3,
       kSwaps,
       {{"Try to match 4 of the same plants in one column and see what happens!",
         {{4, 2}, {4, 3}, {4, 4}, {4, 5}, {3, 3}},
         {{{3, 3}, {4, 3}}}},
        {"Perfect! Now match it with the same plant again and watch what it does.",
         {{4, 2}, {5, 2}, {6, 2}, {7, 2}},
         {{{4, 2}, {5, 2}}}}}},
      {4,
       kSwaps,
       {{"Now try to make an L shaped match!",
         {{5, 5}, {6, 5}, {7, 5}, {8, 5}, {6, 6}, {6, 7}},
         {{{5, 5}, {6, 5}}}},
        {"Looks amazing? Let us trigger it in a match for more happiness!",
         {{6, 2}, {6, 3}, {6, 4}, {6, 5}},
         {{{6, 5}, {6, 4}}}}}},
      {6,
       kBooster,
       {{"Let us try new booster! It will clear the block.", {{3, 4}}, {{{3, 4}, {0, 0}}}}}},
      {7,
       kSwaps,
       {{"Match 5 plants to make a very special plant!",
         {{3, 6}, {4, 6}, {5, 6}, {6, 6}, {7, 6}, {5, 7}},
         {{{5, 6}, {5, 7}}}},
        {"Swap the Rainbow plant with any plant to gather all of that plant!",
         {{5, 6}, {5, 5}},
         {{{5, 5}, {5, 6}}}}}},
      {8,
       kSwaps,
       {{"Oh no! it is the greedy monster!", {}},
        {"Match hazelnut or blueberry to defeat this greedy monster!", {}},
        {"Let us do it! Make a match with blueberry.",
         {{3, 3}, {4, 3}, {5, 3}, {4, 2}},
         {{{4, 2}, {4, 3}}}}}},
      {9,
       kSwaps,
       {{"Make a match to remove the ice on plants!",
         {{5, 3}, {6, 3}, {7, 3}, {7, 4}},
         {{{7, 3}, {7, 4}}}}}},
      {10,
       kSwaps,
       {{"I will show you the ultimate skills!Now make an L-shape match for a special plant.",
         {{5, 2}, {5, 3}, {5, 4}, {5, 5}, {6, 3}, {7, 3}},
         {{{5, 2}, {5, 3}}}},
        {"Now swap 2 special plants and see what happens!", {{5, 3}, {6, 3}}, {{{5, 3}, {6, 3}}}},
        {"And any 2 special plants can be swapped!", {}}}},
      {12,
       kSwaps,
       {{"Make a match next to the monster to hurt it!",
         {{3, 2}, {4, 1}, {4, 2}, {4, 3}, {4, 4}},
         {{{3, 2}, {4, 2}}}},
        {"Hurt the monster again to destroy it!",
         {{3, 4}, {4, 1}, {4, 2}, {4, 3}, {4, 4}},
         {{{3, 4}, {4, 4}}}}}},
      {13,
       kBooster,
       {{"How about this new booster?It will blow up a 3X3 blocks.",
         {{1, 1}, {2, 1}, {3, 1}, {2, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}},
         {{{2, 2}, {0, 0}}}}}},
      {15,
       kSwaps,
       {{"Drop the shell to the bottom for collection!",
         {{1, 9}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}}},
        {"For dropping it down,Let us make a match.",
         {{2, 2}, {3, 1}, {3, 2}, {3, 3}},
         {{{2, 2}, {3, 2}}}},
        {"Then make another match...", {{3, 2}, {4, 2}, {5, 2}, {5, 3}}, {{{5, 2}, {5, 3}}}}}},
      {18,
       kSwaps,
       {{"Some butters are covered by plants.Make matching on them for collection!",
         {{3, 2}, {4, 2}, {5, 2}, {4, 3}},
         {{{4, 2}, {4, 3}}}}}},
      {19,
       kBooster,
       {{"Let us try the new booster!It will help you clear one row.",
         {{1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}, {7, 4}},
         {{{7, 4}, {0, 0}}}}}},
      {23,
       kSwaps,
       {{"Notice the monster!It will climb up one grid after you every match.", {{4, 1}}},
        {"Now make a match and see what the monster acts.",
         {{4, 1}, {4, 2}, {5, 4}, {6, 4}, {7, 4}, {7, 5}},
         {{{7, 4}, {7, 5}}}},
        {"You see? It climbs up after the match! DO NOT let it reach the top of the board,or game "
         "over!",
         {{4, 1}, {4, 2}}},
        {"Let us use a match to destroy the monster!",
         {{4, 2}, {4, 3}, {4, 4}, {5, 3}},
         {{{4, 3}, {5, 3}}}}}},
      {26,
       kBooster,
       {{"Let me show you the most powerful booster!",
         {{2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}, {2, 7}, {2, 8}, {2, 9}},
         {{{2, 1}, {0, 0}}}}}},
      {27,
       kSwaps,
       {{"Ahh.Rainbow!! Make a match next to a rainbow to collect it!", {}},
        {"Try to make a match next the rainbow!",
         {{4, 4}, {5, 4}, {6, 4}, {4, 5}, {5, 5}, {6, 5}, {5, 6}},
         {{{5, 5}, {5, 6}}}}}},
      {34,
       kSwaps,
       {{"We use 3 strawberries to make a bottle of strawberry sauce!",
         {{4, 4}, {5, 4}, {6, 4}, {5, 3}},
         {{{5, 3}, {5, 4}}}},
        {"Good Job!Now let us collect these strawberry sauce!",
         {{5, 1}, {5, 2}, {5, 3}, {5, 4}},
         {{{5, 3}, {5, 4}}}}}},
      {39,
       kSwaps,
       {{"The grassland will spread itself after every match.",
         {{4, 4}, {4, 5}, {4, 6}, {5, 5}, {5, 1}, {5, 2}},
         {{{4, 5}, {5, 5}}}},
        {"Make a match next to the grassland to destroy it!",
         {{4, 3}, {5, 3}, {6, 3}, {5, 1}, {5, 2}, {5, 4}},
         {{{5, 3}, {5, 4}}}}}},
      {44,
       kSwaps,
       {{"Make a match next to the mushroom to help it growing!",
         {{4, 5}, {5, 5}, {6, 5}, {5, 4}, {5, 6}},
         {{{5, 5}, {5, 6}}}},
        {"Perfect! Let us do it again to make it blinking!",
         {{3, 6}, {4, 4}, {4, 5}, {4, 6}, {5, 4}},
         {{{3, 6}, {4, 6}}}},
        {"Make the third matching to collect the mushroom!",
         {{5, 4}, {6, 4}, {7, 4}, {8, 4}, {7, 5}},
         {{{7, 4}, {7, 5}}}}}},
      {50,
       kSwaps,
       {{"The vines will grow up and wrap plants after every match!",
         {{1, 1}, {1, 2}, {5, 1}, {5, 2}, {9, 1}, {9, 2}, {5, 7}, {6, 7}, {7, 7}, {5, 8}},
         {{{5, 7}, {5, 8}}}},
        {"Make a match next to the vine to push it down!",
         {{7, 3}, {8, 3}, {9, 1}, {9, 2}, {9, 3}, {9, 4}},
         {{{9, 3}, {9, 4}}}}}},
      {62,
       kSwaps,
       {{"This is a bomb. The number will become smaller after every match.",
         {{3, 5}, {3, 6}, {5, 1}},
         {{{3, 5}, {3, 6}}}},
        {"Match the bomb within a limited number of steps, otherwise it will explode.",
         {{5, 3}, {5, 4}, {5, 1}, {5, 2}},
         {{{5, 3}, {5, 4}}}}}},
      {236,
       kSwaps,
       {{"Silver coins will hinder special effects! Eliminate animals around silver coins to "
         "eliminate and obtain silver coins.",
         {}}}},
      {237,
       kSwaps,
       {{"Trapped mobs! How can you release them?", {{3, 2}, {4, 2}, {3, 3}, {4, 3}}},
        {"Eliminating around the branch, shattering branch and special effects can also break "
         "branch.",
         {{4, 4}, {4, 5}, {4, 6}, {5, 5}},
         {{{4, 5}, {5, 5}}}},
        {"Break all the branch that trap the mobs! You can release the mobs! After the mobs is "
         "saved, it will randomly take 4 large paw prints to help you remove obstacles!",
         {{3, 2}, {4, 2}, {3, 3}, {4, 3}}}}},
  };
  // Index 0 finds level 1 and index 235 finds level 236. The search is linear and takes the first
  // hit, so the entries need no sorting, but a second entry for the same level would be ignored.
  const auto found = std::ranges::find(kGuides, levelIndex + 1, &Guide::levelNumber);
  // Both branches are const lvalues of the same type, so no copy is made; a reference to a copy
  // would dangle.
  return found == kGuides.end() ? kNone : *found;
}

}  // namespace

// Gives `Guide_null` for a level that is not in the table, such as index 4, which is level 5. No
// entry uses `Guide_selectLayer`, so that kind is not returned here.
GuideType GuideTypeData::level_have_guide(int levelIndex) {
  return guideOf(levelIndex).type;
}

// The span looks straight into the static table, so it costs no copy and may be kept by the
// caller.
std::span<const GuideStep> GuideTypeData::steps(int levelIndex) {
  return guideOf(levelIndex).steps;
}

// Index 22, which is level 23, gives 4; a level without a guide gives 0. The valid step indexes
// run from 0 to one less than this.
int GuideTypeData::guidegamelnewplay_num(int levelIndex) {
  return static_cast<int>(steps(levelIndex).size());
}

const GuideStep& GuideTypeData::step(int levelIndex, int stepIndex) {
  // With no cells and no move, `hasMove` and `allowsSwap` are both false for it.
  static const GuideStep kUnused{.label = "A"};
  const auto all = steps(levelIndex);
  // `std::ssize` is signed, so the comparison with an int is sound, and both tests come before the
  // unchecked indexing. For index 5, level 6 with its single step, step 0 is the booster step and
  // step 1 gives the inert one.
  return stepIndex >= 0 && stepIndex < std::ssize(all) ? all[stepIndex] : kUnused;
}

}  // namespace quillby
