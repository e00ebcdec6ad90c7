#pragma once

#include <vector>

#include "data/level/cell.h"
#include "data/level/type_numbers.h"

namespace quillby {

/// A level's limits, goals and spawn settings. Most goals have a flag that turns them on, one that
/// makes them needed for a win, one that ends the level when they are met, and a count of what is
/// still needed, which play lowers. Chances are in percent. Lists by kind are never shorter than
/// here.
struct LevelGoals {
  bool startGameImmediately = true;
  /// The level ends as soon as every goal is met.
  bool isMultiCollectGame = false;

  bool isTimerGame = false;
  float TimeGiven = 120;
  bool isMaxMovesGame = false;
  int allowedMoves = 40;

  bool isScoreGame = true;
  bool scoreRequiredWin = true;
  bool scoreEndsGame = false;
  int scoreToReach = 10000;
  int scoreMilestone2 = 20000;
  int scoreMilestone3 = 30000;

  bool isClearShadedGame = false;
  bool shadesRequiredWin = true;
  int shadesRequiredNeed = 4;
  bool shadesEndsGame = false;

  bool isGetTypesGame = false;
  bool typesRequiredWin = true;
  bool typeEndsGame = false;
  /// By colour slot.
  std::vector<int> numToGet = std::vector<int>(colour_slot::kListLength);

  /// The colour goal is shown as a bear, whose life is the pieces still needed.
  bool isAttackBearGame = false;
  bool isHaveAttackCount = false;
  /// Moves between the bear's attacks.
  int AttackCount = 4;

  bool isTreasureGame = false;
  bool treasureRequiredWin = true;
  bool treasureEndsGame = false;
  /// The treasures needed, by kind.
  std::vector<int> spawnTreasuerType = std::vector<int>(kTreasureKinds);
  int numOfTreasures = 3;
  int maxOnScreen = 2;
  int chanceToSpawn = 10;
  /// Where a treasure counts as collected.
  std::vector<Cell> treasureGoal;

  bool isChristmasTreeGame = false;
  bool christmasTreeRequiredWin = true;
  int christmasTreeRequiredNeed = 3;
  bool christmasTreeEndsGame = false;

  bool isUpMonsterGame = false;
  bool upMonsterRequiredWin = true;
  bool upMonsterEndsGame = false;
  /// Which kinds of climbing monster may spawn.
  std::vector<bool> numOfupMonster = std::vector<bool>(colour_slot::kCount);
  int upMonsterMaxOnScreen = 2;
  int upMonsterChanceToSpawn = 10;
  /// The cells that a climbing monster must not reach.
  std::vector<Cell> upMonsterGoal;
  /// The climbing monsters needed, by kind.
  std::vector<int> upMonsterCollected = std::vector<int>(colour_slot::kCount);

  bool isHaveCountDownBoom = false;
  int countDownBoomSpawn = 10;
  /// The moves on a new countdown bomb.
  int BoomMoves = 10;

  bool isBossGame = false;
  bool isBossRequiredWin = true;
  bool bossEndGame = false;
  int totalbloodcount = 0;

  bool isColorJellyGame = false;
  bool isColorJellyRequiredWin = true;
  bool isColorJellyEnd = false;
  int needColorJelly = 0;

  /// Level files carry these four, but no rule reads them.
  bool isJellyGame = false;
  bool isJellyRequiredWin = true;
  bool isJellyEnd = false;
  int needJelly = 0;

  bool isHavePopPiece = false;
  int PopPieceSpawn = 10;
  int CoinSpawn = 10;

  bool isCollectSpecialHV = false;
  bool SpecialHVRequiredWin = true;
  int SpecialHVNeed = 0;
  bool isCollectSpecialBoom = false;
  bool SpecialBoomRequiredWin = true;
  int SpecialBoomNeed = 0;
  bool isCollectSpecialRainbow = false;
  bool SpecialRainbowRequiredWin = true;
  int SpecialRainbowNeed = 0;

  bool isRandomMonsterGame = false;
  bool randomMonsterRequiredWin = true;
  int randomMonsterNeed = 0;

  bool isLollipopGame = false;
  bool LollipopRequiredWin = true;
  int lollipopNeed = 0;

  /// Coins may drop; the end of a won level turns this on.
  bool CanDropCoin = false;
  /// The moves label may warn of the last five moves.
  bool CanPopLeftSteps = true;

  bool isSilverCoinGame = false;
  bool isCollectSilverCoin = false;
  bool SilverCoinRequiredWin = true;
  int silverCoinNeed = 0;
  bool CanDropSilverCoin = false;
  int SilverCoinSpawn = 0;

  bool isSnowMonsterGame = false;
  bool isOctopusPanelGame = false;
  bool isCollectChocolate = false;
  bool ChocolateRequiredWin = true;
  int chocolateNeed = 0;

  bool operator==(const LevelGoals&) const = default;
};

}  // namespace quillby
