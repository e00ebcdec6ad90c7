#include "data/coin_text.h"
#include "data/game_data.h"
#include "engine/game_manager.h"
#include "goals/winning_conditions.h"
#include "level_ui/counters.h"
#include "level_ui/game_ui_manager.h"
#include "level_ui/hud_pop_up.h"
#include "services/social/submit_achievement.h"

namespace quillby {
namespace {

/// The last star takes this much of what the goals need.
constexpr float kFullBarShare = 1.2f;
constexpr float kFillSeconds = 0.3f;
constexpr int kLastMoves = 5;
constexpr int kFewMoves = 10;

}  // namespace

void GameUIManager::updateScoreLable(std::int64_t score) {
  // Also on a level with no goal items, and so no bar: its goal is the score itself.
  ScoreLable->setNumber(score);
  if (lightStars() && winSaved_) {
    // The bonus has lit a star after the win was saved.
    saveWin(score);
  }
}

int GameUIManager::starsFor(int collected) const {
  const int fullBar = static_cast<int>(static_cast<float>(typeTotalCount) * kFullBarShare);
  int stars = starStatus;
  while (fullBar >= 1 && stars < kStarCount && collected >= (stars + 1) * fullBar / kStarCount) {
    ++stars;
  }
  return stars;
}

int GameUIManager::earnedStars() const {
  // A star lights only as points are scored, so an item counted since the last points has not lit
  // its star yet: a rainbow counts for its goal as it is set off, before it is taken, and a
  // treasure only once it has been taken off its exit. A bonus still to come lights them, as it
  // scores only once the board has come to rest with all of them counted.
  if (!wc->isBonusToCome()) {
    return starStatus;
  }
  return starsFor(std::max(typeCurrentCount, wc->goalItemsCounted()) + wc->treasuresOnTheirWay());
}

bool GameUIManager::lightStars() {
  const int fullBar = static_cast<int>(static_cast<float>(typeTotalCount) * kFullBarShare);
  if (fullBar < 1) {
    return false;
  }
  const float fill = static_cast<float>(typeCurrentCount) / static_cast<float>(fullBar);
  if (std::exchange(currentFill, fill) != fill) {
    tween::cancel(FillBar->object());
    tween::value(FillBar->object(), FillBar->fillAmount, std::min(fill, 1.f), kFillSeconds,
                 [bar = FillBar](float shown) { bar->fillAmount = shown; })
        .ease(Ease::OutQuad);
  }
  const int before = starStatus;
  for (const int lit = starsFor(typeCurrentCount); starStatus < lit;) {
    star_on.at(starStatus++)->show();
    audioPlayer->get_OneStar.play();
  }
  return starStatus > before;
}

void GameUIManager::updateMovedLable(int moveleft) {
  moveleftLable->setNumber(moveleft);
  if (moveleft == kLastMoves && wc->CanPopLeftSteps && wc->isMaxMovesGame) {
    zuihouFive->show();
  }
}

void GameUIManager::updateTimeLable(float timeleft) {
  timeleftLable->text = fmt::format("{}", timeleft);
}

Routine GameUIManager::displayCombo(int count) {
  return ComboPopUp::popUp(combotxt, oriScale, count);
}

void GameUIManager::changePropertystatus(int tag) {
  if (tag >= 1 && tag <= kBoosterCount && PropertyText_num.at(tag - 1)) {
    showBoosterCount(*PropertyText_num.at(tag - 1), *PropertyCoin.at(tag - 1), boosterCount(tag));
  }
}

void GameUIManager::changeCoinNumLabel() {
  CoinNumLabel->text = getCoinNumberFont();
}

std::string GameUIManager::getCoinNumberFont() {
  return coinText(Commondata::coin_count);
}

void GameUIManager::showTargetComplete() {
  if (moveleftLable->text == "0") {
    SubmitAchievement::Instance()->submitLastStepCompleteLevel();
  } else {
    moveleftLable->object().setScale(1).child("bushu").show();
    if (gm->moves <= kFewMoves) {
      SubmitAchievement::Instance()->submitPassLevelUseTenStep();
    }
  }
  targetCompleted->show();
}

void GameUIManager::updateShadesLable(int count) {
  showCounter(*topShadowLable, *shadowEnough, count);
}

void GameUIManager::updateTreasureLable(int count) {
  showCounter(*topTreasureLable, *TreasureEnough, count);
}

}  // namespace quillby
