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
  ScoreLable->setNumber(score);
  if (lightEarnedStars() && winSaved_) {
    // The bonus has lit a star after the win was saved.
    saveWin(score);
  }
}

int GameUIManager::itemsAsTheyStand() const {
  // A goal may count an item before the item itself is taken, as a rainbow does once it is set off,
  // and a treasure is counted only once the refresh has taken it off its exit.
  return std::max(typeCurrentCount, wc->goalItemsCounted()) + wc->treasuresOnTheirWay();
}

int GameUIManager::earnedStars() const {
  const int fullBar = static_cast<int>(static_cast<float>(typeTotalCount) * kFullBarShare);
  const int collected = itemsAsTheyStand();
  int stars = starStatus;
  while (fullBar >= 1 && stars < kStarCount && collected >= (stars + 1) * fullBar / kStarCount) {
    ++stars;
  }
  return stars;
}

bool GameUIManager::lightEarnedStars() {
  const int fullBar = static_cast<int>(static_cast<float>(typeTotalCount) * kFullBarShare);
  if (fullBar < 1) {
    return false;
  }
  const float fill = static_cast<float>(itemsAsTheyStand()) / static_cast<float>(fullBar);
  if (std::exchange(currentFill, fill) != fill) {
    tween::cancel(FillBar->object());
    tween::value(FillBar->object(), FillBar->fillAmount, std::min(fill, 1.f), kFillSeconds,
                 [bar = FillBar](float shown) { bar->fillAmount = shown; })
        .ease(Ease::OutQuad);
  }
  const int before = starStatus;
  for (const int earned = earnedStars(); starStatus < earned;) {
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
