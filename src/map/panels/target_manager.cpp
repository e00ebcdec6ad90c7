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

}  // namespace

std::string TargetManager::entryOf(const LevelGoals& goals) {
  std::string list;
  int count = 0;
  const auto add = [&](bool wanted, int kind, int amount) {
    if (wanted && count < kSlots) {
      list += fmt::format(",{}-{}", kind, std::max(amount, 0));
      ++count;
    }
  };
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
  return fmt::format("{},{}{}", goals.isAttackBearGame ? kWeaponHeading : kTargetHeading, count,
                     list);
}

std::string TargetManager::levelTarget(int level) {
  try {
    return entryOf(LevelMapManager::load(level).goals);
  } catch (const LevelFileError& error) {
    logging::debug("no preview: {}", error.what());
    return entryOf({});
  }
}

void TargetManager::onCreate() {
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
  ClearTarget();
  InitTarget();
}

void TargetManager::splitData() {
  ClearData();
  std::istringstream entry(levelTarget(GameDataManager::Instance->getLevelNumber()));
  char mark = 0;
  entry >> tarData.targetType >> mark >> tarData.pieceNumbers;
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
