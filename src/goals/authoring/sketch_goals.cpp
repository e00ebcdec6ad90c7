/*
 * Translates words such as `butter:12` into numbers and flags of `LevelGoals`, and back. Two
 * tables, one for goals and one for spawning, tie a name to a number and to the flag that gives it
 * effect. `readTerm` and `wordsOf` work from the same tables, so a new row covers both directions,
 * and the order of the rows is the order of the written words. `readGoal` then sets what follows
 * from the goal just read, such as the score milestones.
 */
#include "goals/authoring/sketch_goals.h"

#include "data/level/level_text.h"
#include "goals/authoring/sketch_cell.h"
#include "platform/platform.h"

namespace quillby::sketch {
namespace {

using G = LevelGoals;

/// A named number, and the flag without which it has no effect.
struct Term {
  std::string name;
  // Null when the number needs no flag. `enables` must then be false, because `readTerm` would
  // otherwise write through the null pointer.
  bool G::* flag = nullptr;
  int G::* number = nullptr;
  /// Naming the term turns the flag on.
  bool enables = true;
  /// For an entry of a list, in place of `number`.
  std::vector<int> G::* list = nullptr;
  int index = 0;

  // Takes const and changeable goals alike, so that `readTerm` can assign through it and `wordsOf`
  // can read. `at` throws if the list is shorter than the table expects.
  template <class Goals>
  auto& in(Goals& goals) const {
    return list != nullptr ? (goals.*list).at(index) : goals.*number;
  }
};

const std::vector<Term>& goalTerms() {
  static const std::vector<Term> kTerms = [] {
    std::vector<Term> terms;
    const auto addEntry = [&](std::string name, bool G::* flag, auto list, int index) {
      terms.push_back({.name = std::move(name), .flag = flag, .list = list, .index = index});
    };
    for (int slot = 0; slot < colour_slot::kCount; ++slot) {
      addEntry({kColourLetters[slot]}, &G::isGetTypesGame, &G::numToGet, slot);
    }
    // The order fixes the list entries: shell is 0, conch 1, spiral 2.
    for (int kind = 0; const char* name : {"shell", "conch", "spiral"}) {
      addEntry(name, &G::isTreasureGame, &G::spawnTreasuerType, kind++);
    }
    for (int slot = 0; slot < colour_slot::kOrdinaryCount; ++slot) {
      addEntry(fmt::format("climber-{}", kColourLetters[slot]), &G::isUpMonsterGame,
               &G::upMonsterCollected, slot);
    }
    terms.insert(terms.end(),
                 {
                     {"monster", &G::isRandomMonsterGame, &G::randomMonsterNeed},
                     {"butter", &G::isClearShadedGame, &G::shadesRequiredNeed},
                     {"boss", &G::isBossGame, &G::totalbloodcount},
                     {"lollipop", &G::isLollipopGame, &G::lollipopNeed},
                     {"mushroom", &G::isChristmasTreeGame, &G::christmasTreeRequiredNeed},
                     {"jelly", &G::isColorJellyGame, &G::needColorJelly},
                     {"line", &G::isCollectSpecialHV, &G::SpecialHVNeed},
                     {"bomb", &G::isCollectSpecialBoom, &G::SpecialBoomNeed},
                     {"rainbow", &G::isCollectSpecialRainbow, &G::SpecialRainbowNeed},
                     {"silver", &G::isCollectSilverCoin, &G::silverCoinNeed},
                     {"grass", &G::isCollectChocolate, &G::chocolateNeed},
                     {"score", &G::isScoreGame, &G::scoreToReach},
                 });
    return terms;
  }();
  return kTerms;
}

// `shell` and `silver` are goal names too, but set other fields there. A term that ends in `false`
// leaves its flag alone, so another word has to turn the feature on: `fuse` takes effect through
// `countdown`.
const std::vector<Term>& spawnTerms() {
  static const std::vector<Term> kTerms = {
      {"shell", &G::isTreasureGame, &G::chanceToSpawn, false},
      {"shell-max", &G::isTreasureGame, &G::maxOnScreen, false},
      {"climber", &G::isUpMonsterGame, &G::upMonsterChanceToSpawn, false},
      {"climber-max", &G::isUpMonsterGame, &G::upMonsterMaxOnScreen, false},
      {"countdown", &G::isHaveCountDownBoom, &G::countDownBoomSpawn},
      {"fuse", &G::isHaveCountDownBoom, &G::BoomMoves, false},
      {"pop", &G::isHavePopPiece, &G::PopPieceSpawn},
      {"silver", &G::CanDropSilverCoin, &G::SilverCoinSpawn},
      {"coin", nullptr, &G::CoinSpawn, false},
  };
  return kTerms;
}

const Term& readTerm(const std::vector<Term>& terms, G& goals, std::string_view word) {
  const auto parts = level_text::split(word, ':');
  const auto term = std::ranges::find(terms, parts.at(0), &Term::name);
  // The size check refuses `butter` as well as `butter:1:2`.
  if (term == terms.end() || parts.size() != 2) {
    throw LevelFileError(level_text::quoted(word) + " is not a known name, a colon and a number");
  }
  term->in(goals) = level_text::as<int>(parts[1]);
  // The number does not matter here: `butter:0` turns the flag on as well.
  if (term->enables) {
    goals.*term->flag = true;
  }
  return *term;
}

std::vector<std::string> wordsOf(const std::vector<Term>& terms, const G& goals) {
  const G defaults;
  std::vector<std::string> words;
  for (const Term& term : terms) {
    const bool applies = term.flag == nullptr || goals.*term.flag;
    // A term that turns on its own flag is written even at the default number, or reading back
    // would lose the flag. List entries share a flag, so those at their default are skipped.
    const bool isNeeded = term.enables && term.list == nullptr;
    if (applies && (isNeeded || term.in(goals) != term.in(defaults))) {
      words.push_back(fmt::format("{}:{}", term.name, term.in(goals)));
    }
  }
  return words;
}

}  // namespace

void readGoal(LevelGoals& goals, std::string_view word) {
  const Term& term = readTerm(goalTerms(), goals, word);
  if (term.flag == &G::isScoreGame) {
    // A third of the largest int keeps the third milestone from overflowing. A score of 1000 gives
    // 2000 and 3000.
    constexpr int kHighest = std::numeric_limits<int>::max() / 3;
    goals.scoreMilestone2 = std::clamp(goals.scoreToReach, 0, kHighest) * 2;
    goals.scoreMilestone3 = goals.scoreMilestone2 / 2 * 3;
    // Leaving here keeps a score alone from making the level a multi-collect game.
    return;
  }
  goals.isMultiCollectGame = true;
  if (term.flag == &G::isUpMonsterGame) {
    // `climber-y:4` has index 1, so entry 1 is switched on beside its count.
    goals.numOfupMonster.at(term.index) = true;
  }
  goals.isSilverCoinGame = goals.isCollectSilverCoin;
}

void readSpawn(LevelGoals& goals, std::string_view word) {
  readTerm(spawnTerms(), goals, word);
}

std::vector<std::string> goalWords(const LevelGoals& goals) {
  return wordsOf(goalTerms(), goals);
}

std::vector<std::string> spawnWords(const LevelGoals& goals) {
  return wordsOf(spawnTerms(), goals);
}

}  // namespace quillby::sketch
