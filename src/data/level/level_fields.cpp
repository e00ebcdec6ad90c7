/*
 * Ties the element names of a level file to the members of LevelFile that hold their values, so
 * that a level's fields can be gone through as text without knowing their types. Small builders
 * turn a member pointer into a LevelField with two closures: one writes the member out as a list
 * of text entries, the other reads such entries back into it. Three tables made this way cover the
 * board's sizes and colours, its cells, and its goals. LevelCheck walks the cell and goal tables,
 * so the order of the one and the names in the other affect what it checks.
 */
#include "data/level/level_fields.h"

#include "data/level/level_text.h"

namespace quillby {
namespace {

using Entries = LevelField::Entries;

template <class T>
constexpr bool kIsList = false;
// Chosen for any vector member, whatever it holds, so `isList` follows from the member's type and
// agrees with the overloads of toEntries and fromEntries that handle it.
template <class T>
constexpr bool kIsList<std::vector<T>> = true;

// A single value always makes exactly one entry, which is what lets LevelCheck::counts take the
// front entry of any field that is not a list.
template <class T>
Entries toEntries(const T& value) {
  return {level_text::write(value)};
}

// An empty list makes no entries at all, not one blank entry, so the number of entries equals the
// number of elements.
template <class T>
Entries toEntries(const std::vector<T>& list) {
  Entries entries;
  entries.reserve(list.size());
  for (const T& value : list) {
    entries.push_back(level_text::write(value));
  }
  return entries;
}

template <class T>
void fromEntries(const Entries& entries, T& value) {
  // Has to come before front(), which is undefined on an empty list. Both no entry and two or more
  // are refused.
  if (entries.size() != 1) {
    throw LevelFileError("needs one value");
  }
  level_text::read(entries.front(), value);
}

// Replaces the list instead of adding to it. If an entry can't be read and throws, the list is
// left with the entries before it.
template <class T>
void fromEntries(const Entries& entries, std::vector<T>& list) {
  list.clear();
  for (const std::string& entry : entries) {
    list.push_back(level_text::as<T>(entry));
  }
}

/// `in` gives the field's value in a level, whether or not that is const.
template <class T, class Access>
LevelField field(std::string_view name, Access in) {
  // `in` is called with a const level for writing and a mutable one for reading, so it must accept
  // both. It must also return a reference: the assigning closure hands the result to fromEntries,
  // which changes the member in place.
  return {.name = name,
          .isList = kIsList<T>,
          .entries = [in](const LevelFile& level) { return toEntries(in(level)); },
          .assign = [in](LevelFile& level,
                         const Entries& entries) { fromEntries(entries, in(level)); }};
}

// T is deduced from the member pointer, so a table row can't disagree with the type of its member.
// The `auto&` return type is needed because a plain `auto` would return a copy.
template <class T>
LevelField info(std::string_view name, T LevelInfo::* member) {
  return field<T>(name, [member](auto& level) -> auto& { return level.info.*member; });
}

template <class T>
LevelField cells(std::string_view name, T LevelLayout::* member) {
  return field<T>(name, [member](auto& level) -> auto& { return level.layout.*member; });
}

// One element stands for two parallel lists, each entry pairing a wall's type with its strength.
// The closures outlive this call, so they capture the member pointers by value.
LevelField walls(std::string_view name, std::vector<int> LevelLayout::* types,
                 std::vector<int> LevelLayout::* strengths) {
  const auto entries = [=](const LevelFile& level) {
    Entries pairs;
    for (const int type : level.layout.*types) {
      // `pairs.size()` doubles as the index of the current type, because one pair is added in each
      // round: at the third type two pairs exist, so strength 2 is read. `at` throws if the
      // strengths are fewer than the types.
      pairs.push_back(level_text::writePair(type, (level.layout.*strengths).at(pairs.size())));
    }
    return pairs;
  };
  // Both lists are resized before any pair is read, since readPair fills existing elements, and so
  // they end up equally long.
  const auto assign = [=](LevelFile& level, const Entries& pairs) {
    (level.layout.*types).resize(pairs.size());
    (level.layout.*strengths).resize(pairs.size());
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      level_text::readPair(pairs[i], (level.layout.*types)[i], (level.layout.*strengths)[i]);
    }
  };
  return {.name = name, .isList = true, .entries = entries, .assign = assign};
}

// `flag` names the goal switch that the field belongs to, such as isTimerGame for TimeGiven. It
// stays null for the switches themselves and for fields tied to none.
template <class T>
LevelField goal(std::string_view name, T LevelGoals::* member, bool LevelGoals::* flag = nullptr) {
  LevelField made = field<T>(name, [member](auto& level) -> auto& { return level.goals.*member; });
  made.flag = flag;
  return made;
}

// `element` may differ from the field's own name: isCollectSilverCoin is tied to isSilverCoinGame,
// so the two share one marker.
LevelField ifPresent(std::string_view element, LevelField field) {
  field.since = element;
  return field;
}

}  // namespace

std::span<const LevelField> LevelField::ofInfo() {
  // Built on the first call and kept until the program ends, which keeps the returned span and
  // references to its fields valid. The other two tables rely on the same.
  static const std::vector<LevelField> kFields = {
      info("Width", &LevelInfo::boardWidth),
      info("Height", &LevelInfo::boardHeight),
      info("NumOfActiveType", &LevelInfo::NumOfActiveType),
      info("IsRandomtype", &LevelInfo::isRandomtype),
      info("typeWeight", &LevelInfo::typeWeight),
  };
  return kFields;
}

// normalPiece must stay first. LevelCheck::lengths skips the first field and compares the entry
// count of the others with that of a blank layout for the same board; a field put before
// normalPiece would escape that check, and normalPiece would fall under it. It also belongs to the
// level itself and not to the layout, so it is built with `field` directly.
std::span<const LevelField> LevelField::ofMap() {
  using L = LevelLayout;
  static const std::vector<LevelField> kFields = {
      field<std::vector<int>>("normalPiece",
                              [](auto& level) -> auto& { return level.normalWeights; }),
      cells("pStrength", &L::pStrength),
      cells("panelArray", &L::panelArray),
      cells("pieceArray", &L::pieceArray),
      cells("colorArray", &L::colorArray),
      cells("multiPanelArray", &L::multiPanelArray),
      cells("colorWeightString", &L::colorWeight),
      cells("emptyPieceString", &L::EmptyPieceArray),
      walls("subPanelTBString", &L::subPanelTBArray, &L::spTBStrength),
      walls("subPanelLRString", &L::subPanelLRArray, &L::spLRStrength),
      cells("conveyRowString", &L::conveyRowArray),
      cells("snowMonsterSkinString", &L::snowPanelSkinArray),
  };
  return kFields;
}

// The names carry meaning for LevelCheck::counts: a number whose name starts with "score" may go
// up to 1,000,000,000, the others only to 1,000,000. So scoreToReach may be 5,000,000, but
// shadesRequiredNeed may not. Lists are left out of that loop and have checks of their own.
std::span<const LevelField> LevelField::ofTarget() {
  using G = LevelGoals;
  static const std::vector<LevelField> kFields = {
      goal("startGameImmediately", &G::startGameImmediately),
      goal("isMultiCollectGame", &G::isMultiCollectGame),
      goal("isTimerGame", &G::isTimerGame),
      goal("TimeGiven", &G::TimeGiven, &G::isTimerGame),
      goal("isMaxMovesGame", &G::isMaxMovesGame),
      goal("allowedMoves", &G::allowedMoves, &G::isMaxMovesGame),
      goal("isScoreGame", &G::isScoreGame),
      goal("scoreRequiredWin", &G::scoreRequiredWin, &G::isScoreGame),
      goal("scoreEndsGame", &G::scoreEndsGame, &G::isScoreGame),
      goal("scoreToReach", &G::scoreToReach, &G::isScoreGame),
      goal("scoreMilestone2", &G::scoreMilestone2, &G::isScoreGame),
      goal("scoreMilestone3", &G::scoreMilestone3, &G::isScoreGame),
      goal("isClearShadedGame", &G::isClearShadedGame),
      goal("shadesRequiredWin", &G::shadesRequiredWin, &G::isClearShadedGame),
      goal("shadesRequiredNeed", &G::shadesRequiredNeed, &G::isClearShadedGame),
      goal("shadesEndsGame", &G::shadesEndsGame, &G::isClearShadedGame),
      goal("isGetTypesGame", &G::isGetTypesGame),
      goal("typesRequiredWin", &G::typesRequiredWin, &G::isGetTypesGame),
      goal("typeEndsGame", &G::typeEndsGame, &G::isGetTypesGame),
      goal("numToGet", &G::numToGet, &G::isGetTypesGame),
      goal("isAttackBearGame", &G::isAttackBearGame),
      goal("isHaveAttackCount", &G::isHaveAttackCount, &G::isAttackBearGame),
      goal("AttackCount", &G::AttackCount, &G::isAttackBearGame),
      goal("isTreasureGame", &G::isTreasureGame),
      goal("treasureRequiredWin", &G::treasureRequiredWin, &G::isTreasureGame),
      goal("treasureEndsGame", &G::treasureEndsGame, &G::isTreasureGame),
      goal("spawnTreasuerType", &G::spawnTreasuerType, &G::isTreasureGame),
      goal("numOfTreasures", &G::numOfTreasures, &G::isTreasureGame),
      goal("maxOnScreen", &G::maxOnScreen, &G::isTreasureGame),
      goal("chanceToSpawn", &G::chanceToSpawn, &G::isTreasureGame),
      goal("treasureGoal", &G::treasureGoal, &G::isTreasureGame),
      goal("isChristmasTreeGame", &G::isChristmasTreeGame),
      goal("christmasTreeRequiredWin", &G::christmasTreeRequiredWin, &G::isChristmasTreeGame),
      goal("christmasTreeRequiredNeed", &G::christmasTreeRequiredNeed, &G::isChristmasTreeGame),
      goal("christmasTreeEndsGame", &G::christmasTreeEndsGame, &G::isChristmasTreeGame),
      goal("isUpMonsterGame", &G::isUpMonsterGame),
      goal("upMonsterRequiredWin", &G::upMonsterRequiredWin, &G::isUpMonsterGame),
      goal("upMonsterEndsGame", &G::upMonsterEndsGame, &G::isUpMonsterGame),
      goal("numOfupMonster", &G::numOfupMonster, &G::isUpMonsterGame),
      goal("upMonsterMaxOnScreen", &G::upMonsterMaxOnScreen, &G::isUpMonsterGame),
      goal("upMonsterChanceToSpawn", &G::upMonsterChanceToSpawn, &G::isUpMonsterGame),
      goal("upMonsterGoal", &G::upMonsterGoal, &G::isUpMonsterGame),
      goal("upMonsterCollected", &G::upMonsterCollected, &G::isUpMonsterGame),
      goal("isHaveCountDownBoom", &G::isHaveCountDownBoom),
      goal("countDownBoomSpawn", &G::countDownBoomSpawn, &G::isHaveCountDownBoom),
      goal("BoomMoves", &G::BoomMoves, &G::isHaveCountDownBoom),
      goal("isBossGame", &G::isBossGame),
      goal("isBossRequiredWin", &G::isBossRequiredWin, &G::isBossGame),
      goal("bossEndGame", &G::bossEndGame, &G::isBossGame),
      goal("totalbloodcount", &G::totalbloodcount, &G::isBossGame),
      goal("isColorJellyGame", &G::isColorJellyGame),
      goal("isColorJellyRequiredWin", &G::isColorJellyRequiredWin, &G::isColorJellyGame),
      goal("isColorJellyEnd", &G::isColorJellyEnd, &G::isColorJellyGame),
      goal("needColorJelly", &G::needColorJelly, &G::isColorJellyGame),
      goal("isJellyGame", &G::isJellyGame),
      goal("isJellyRequiredWin", &G::isJellyRequiredWin, &G::isJellyGame),
      goal("isJellyEnd", &G::isJellyEnd, &G::isJellyGame),
      goal("needJelly", &G::needJelly, &G::isJellyGame),
      goal("isHavePopPiece", &G::isHavePopPiece),
      goal("PopPieceSpawn", &G::PopPieceSpawn),
      goal("CoinSpawn", &G::CoinSpawn),
      goal("isCollectSpecialHV", &G::isCollectSpecialHV),
      goal("SpecialHVRequiredWin", &G::SpecialHVRequiredWin, &G::isCollectSpecialHV),
      goal("SpecialHVNeed", &G::SpecialHVNeed, &G::isCollectSpecialHV),
      goal("isCollectSpecialBoom", &G::isCollectSpecialBoom),
      goal("SpecialBoomRequiredWin", &G::SpecialBoomRequiredWin, &G::isCollectSpecialBoom),
      goal("SpecialBoomNeed", &G::SpecialBoomNeed, &G::isCollectSpecialBoom),
      goal("isCollectSpecialRainbow", &G::isCollectSpecialRainbow),
      goal("SpecialRainbowRequiredWin", &G::SpecialRainbowRequiredWin, &G::isCollectSpecialRainbow),
      goal("SpecialRainbowNeed", &G::SpecialRainbowNeed, &G::isCollectSpecialRainbow),
      goal("isRandomMonsterGame", &G::isRandomMonsterGame),
      goal("randomMonsterRequiredWin", &G::randomMonsterRequiredWin, &G::isRandomMonsterGame),
      goal("randomMonsterNeed", &G::randomMonsterNeed, &G::isRandomMonsterGame),
      goal("isLollipopGame", &G::isLollipopGame),
      goal("LollipopRequiredWin", &G::LollipopRequiredWin, &G::isLollipopGame),
      goal("lollipopNeed", &G::lollipopNeed, &G::isLollipopGame),
      goal("CanDropCoin", &G::CanDropCoin),
      goal("CanPopLeftSteps", &G::CanPopLeftSteps),
      ifPresent("isSilverCoinGame", goal("isSilverCoinGame", &G::isSilverCoinGame)),
      ifPresent("isSilverCoinGame", goal("isCollectSilverCoin", &G::isCollectSilverCoin)),
      goal("SilverCoinRequiredWin", &G::SilverCoinRequiredWin, &G::isCollectSilverCoin),
      goal("silverCoinNeed", &G::silverCoinNeed, &G::isCollectSilverCoin),
      goal("CanDropSilverCoin", &G::CanDropSilverCoin, &G::isCollectSilverCoin),
      goal("SilverCoinSpawn", &G::SilverCoinSpawn, &G::isCollectSilverCoin),
      ifPresent("isSnowMonsterGame", goal("isSnowMonsterGame", &G::isSnowMonsterGame)),
      ifPresent("isOctopusGame", goal("isOctopusGame", &G::isOctopusPanelGame)),
      ifPresent("isOctopusGame", goal("isCollectChocolate", &G::isCollectChocolate)),
      goal("ChocolateRequiredWin", &G::ChocolateRequiredWin, &G::isCollectChocolate),
      goal("chocolateNeed", &G::chocolateNeed, &G::isCollectChocolate),
  };
  return kFields;
}

// Searches the tables in turn and returns the first match, so a name used in two tables would give
// the earlier one. The comparison is exact, including case. The reference points into a static
// table and stays valid.
const LevelField& LevelField::named(std::string_view name) {
  for (const auto block : {ofInfo(), ofMap(), ofTarget()}) {
    for (const LevelField& candidate : block) {
      if (candidate.name == name) {
        return candidate;
      }
    }
  }
  // An unknown name is an error of the level file and not an empty result, so callers need no null
  // check but must expect the exception.
  throw LevelFileError("a level has no field " + level_text::quoted(name));
}

}  // namespace quillby
