#include "engine/game_manager.h"
#include "goals/winning_conditions.h"

namespace quillby {
namespace {

constexpr int kWhole = 100;
/// How far the treasure's arrow is lifted from the middle of the cell below the exit.
constexpr float kTreasureMarkLift = 0.54f;
constexpr float kMarkerDepth = -12;

/// Succeeds once in 100 / `percent` times, in whole numbers: 30 % is one in three.
bool roll(int percent) {
  return percent > 0 && Random::game().range(0, kWhole / percent) == 0;
}

}  // namespace

bool WinningConditions::canSpawnTreasure() const {
  // Where every new piece is a treasure, they would pour through for ever and hold up the result.
  constexpr int kAlwaysAbove = 50;
  const bool pouring = chanceToSpawn > kAlwaysAbove && gm->gameState != GameState::GameActive;
  return isTreasureGame && !pouring && std::ssize(treasureList) < maxOnScreen &&
         roll(chanceToSpawn);
}

bool WinningConditions::canSpawnUpMonster() const {
  return isUpMonsterGame && std::ssize(upMonsterList) < upMonsterMaxOnScreen &&
         gm->gameState != GameState::GameFinalizing && roll(upMonsterChanceToSpawn);
}

bool WinningConditions::canSpawnCountdownBoom() const {
  return isHaveCountDownBoom && roll(countDownBoomSpawn);
}

bool WinningConditions::canSpawnPopOff() const {
  return isHavePopPiece && roll(PopPieceSpawn);
}
bool WinningConditions::canSpawCoin() const {
  return roll(CoinSpawn);
}
bool WinningConditions::canSpawSilverCoin() const {
  return roll(SilverCoinSpawn);
}

int WinningConditions::TreasureTypeSpawn() {
  typeActive.clear();
  for (int kind = 0; kind < std::ssize(spawnTreasuerType); ++kind) {
    if (spawnTreasuerType[kind] > 0) {
      typeActive.push_back(kind);
    }
  }
  ++treasureSpawned;
  return typeActive.empty() ? 0 : typeActive[treasureSpawned % typeActive.size()];
}

void WinningConditions::SetTeasureGoal() {
  if (isTreasureGame) {
    for (const Cell exit : treasureGoal) {
      if (const Board* below = gm->findBoard(exit.x, exit.y - 1)) {
        placeMarker(TeasureGoalMack, *below, {0, kTreasureMarkLift});
      }
    }
  }
  if (isUpMonsterGame) {
    for (const Cell goal : upMonsterGoal) {
      placeMarker(upMonsterGoalMark, gm->iBoard(goal), {0, gm->size / 2});
    }
  }
}

void WinningConditions::placeMarker(const Template& marker, const Board& cell, Vec2 offset) {
  if (marker) {
    marker.create(&object()).localPosition = cell.localPos + Vec3(offset, kMarkerDepth);
  }
}

}  // namespace quillby
