/*
 * Turns a level's goals into a text row, and that row into pictures and amounts on the start
 * panel. entryOf collects and orders the goals, splitData parses the text into tarData, and
 * InitTarget and adjustPos fill and place the slots from there. Commondata::isGotoPlayPanel asks
 * for a rebuild, and the first check that sees it clears it.
 */
#include "map/panels/target_manager.h"

#include <sstream>

#include "data/game_data_manager.h"
#include "data/level/level_map_manager.h"

namespace quillby {
namespace {

constexpr int kTargetHeading = 1;
constexpr int kWeaponHeading = 2;
constexpr int kRefreshFrames = 6;

/// The kinds of the preview. Colours, treasures and climbing monsters have one for each variety.
enum Kind {
  FirstColour = 1,
  RoamingMonster = 9,
  FirstTreasure = 10,
  Shade = 13,
  Boss = 14,
  FirstClimber = 15,
  Lollipop = 21,
  Tree,
  ColorJelly,
  LinePiece,
  BombPiece,
  RainbowPiece,
  SilverCoin,
  Chocolate,
};

struct Goal {
  int kind;
  int amount;
};

/// A preview that is arranged by hand: these kinds lead, in this order.
struct Arrangement {
  std::vector<int> leading;
  bool showsAmounts = true;
};

// Sorts by place in the leading list, then by kind. A kind that is not listed finds the list's end
// and so comes after the listed ones: at level 4, kinds 1, 2 and 4 become 4, 2, 1. Levels without
// an arrangement keep the order in which entryOf added the goals.
void arrange(std::vector<Goal>& row, int level) {
  static const std::map<int, Arrangement> kByLevel{
      {4, {{4, 2}}}, {8, {{6, 5}, false}}, {33, {{2, 3, 12, 7}}}, {108, {{3, 5}, false}}};
  const auto found = kByLevel.find(level);
  if (found == kByLevel.end()) {
    return;
  }
  const Arrangement& wanted = found->second;
  std::ranges::sort(row, {}, [&](const Goal& goal) {
    return std::pair(std::ranges::find(wanted.leading, goal.kind), goal.kind);
  });
  for (Goal& goal : row) {
    goal.amount = wanted.showsAmounts ? goal.amount : 0;
  }
}

}  // namespace

std::string TargetManager::entryOf(const LevelGoals& goals, int level) {
  std::vector<Goal> row;
  // Goals past the sixth are dropped here, before arrange runs, so an arrangement can reorder the
  // row but not bring one back.
  const auto add = [&](bool wanted, int kind, int amount) {
    if (wanted && row.size() < kSlots) {
      row.push_back({kind, std::max(amount, 0)});
    }
  };
  // The end kind is exclusive and caps the varieties, so a longer list cannot run into the next
  // kind's numbers. Colour amounts {0, 20, 0, 5} give 2-20 and 4-5.
  const auto addEach = [&](bool wanted, int first, int end, const std::vector<int>& amounts) {
    for (int i = 0; i < std::min<int>(end - first, std::ssize(amounts)); ++i) {
      add(wanted && amounts[i] > 0, first + i, amounts[i]);
    }
  };
  addEach(goals.isGetTypesGame, FirstColour, RoamingMonster, goals.numToGet);
  add(goals.isRandomMonsterGame, RoamingMonster, goals.randomMonsterNeed);
  addEach(goals.isTreasureGame, FirstTreasure, Shade, goals.spawnTreasuerType);
  add(goals.isClearShadedGame, Shade, goals.shadesRequiredNeed);
  add(goals.isBossGame, Boss, 1);
  addEach(goals.isUpMonsterGame, FirstClimber, Lollipop, goals.upMonsterCollected);
  add(goals.isLollipopGame, Lollipop, goals.lollipopNeed);
  add(goals.isChristmasTreeGame, Tree, goals.christmasTreeRequiredNeed);
  add(goals.isColorJellyGame, ColorJelly, goals.needColorJelly);
  add(goals.isCollectSpecialHV, LinePiece, goals.SpecialHVNeed);
  add(goals.isCollectSpecialBoom, BombPiece, goals.SpecialBoomNeed);
  add(goals.isCollectSpecialRainbow, RainbowPiece, goals.SpecialRainbowNeed);
  add(goals.isCollectSilverCoin, SilverCoin, goals.silverCoinNeed);
  add(goals.isCollectChocolate, Chocolate, goals.chocolateNeed);
  arrange(row, level);

  std::string entry =
      fmt::format("{},{}", goals.isAttackBearGame ? kWeaponHeading : kTargetHeading, row.size());
  for (const Goal& goal : row) {
    entry += fmt::format(",{}-{}", goal.kind, goal.amount);
  }
  return entry;
}

std::string TargetManager::levelTarget(int level) {
  try {
    return entryOf(LevelMapManager::load(level).goals, level);
  } catch (const LevelFileError& error) {
    logging::debug("no preview: {}", error.what());
    return entryOf({});
  }
}

void TargetManager::onCreate() {
  // Measured before setLevelTarget, because adjustPos moves the first and last slots and would
  // spoil the span.
  startTargetAniPos = TargetGroup.front()->localPosition;
  distance = std::abs(startTargetAniPos.x - TargetGroup.back()->localPosition.x);
  setLevelTarget();
}

void TargetManager::onUpdate() {
  if (Time::frameCount() % kRefreshFrames == 0) {
    rebuildIfWanted();
  }
}

void TargetManager::rebuildIfWanted() {
  if (std::exchange(Commondata::isGotoPlayPanel, false)) {
    setLevelTarget();
  }
}

void TargetManager::setLevelTarget() {
  splitData();
  // Slots left from a level with more goals would stay visible if InitTarget ran without this.
  ClearTarget();
  InitTarget();
}

void TargetManager::splitData() {
  ClearData();
  std::istringstream entry(levelTarget(GameDataManager::Instance->getLevelNumber()));
  char mark = 0;
  entry >> tarData.targetType >> mark >> tarData.pieceNumbers;
  // The mark takes the comma and also the hyphen, which would otherwise make the amount negative.
  // "1,2,4-20,2-5" gives pieceNames {4, 2} and piecePerNumbers {20, 5}, and the loop ends when the
  // text does.
  for (int kind = 0, amount = 0; entry >> mark >> kind >> mark >> amount;) {
    tarData.pieceNames.push_back(kind);
    tarData.piecePerNumbers.push_back(amount);
  }
}

void TargetManager::InitTarget() {
  TargetName->setTerm(tarData.targetType == kWeaponHeading ? "WEAPON" : "TARGET");
  for (int i = 0; i < tarData.pieceNumbers; ++i) {
    Object& slot = *TargetGroup.at(i);
    slot.show();
    slot.child(i == 0 ? "bg" : fmt::format("bg {}", i))
        .require<Sprite>()
        .set(fmt::format("goal_{}", tarData.pieceNames[i] - 1));
    const int amount = tarData.piecePerNumbers[i];
    TargetTypeUILable.at(i)->text = amount == 0 ? "" : fmt::format("x {}", amount);
  }
  adjustPos();
}

// Each used slot sits in the middle of an equal share of the span: one goal at 1/2, two at 1/4 and
// 3/4, three at 1/6, 1/2 and 5/6.
void TargetManager::adjustPos() {
  for (int i = 0; i < tarData.pieceNumbers; ++i) {
    const float share =
        static_cast<float>(2 * i + 1) / static_cast<float>(2 * tarData.pieceNumbers);
    TargetGroup.at(i)->localPosition = startTargetAniPos + Vec3(distance * share, 0, 0);
  }
}

void TargetManager::ClearTarget() {
  for (const auto& slot : TargetGroup) {
    slot->hide();
  }
}

}  // namespace quillby
