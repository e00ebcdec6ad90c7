/*
 * Offers the player a way on after a loss and carries out the answer. Coins and a watched video
 * both lead to grantContinue, which gives what the reason for the loss calls for and sets the game
 * running again. Both refusals lead to declineContinue, which marks the game as over and hands on
 * to noBuyMoves.
 */
#include "data/game_data_manager.h"
#include "engine/game_manager.h"
#include "goals/winning_conditions.h"
#include "level_ui/game_ui_manager.h"
#include "services/ads/mobile_ads_manager.h"

namespace quillby {
namespace {

/// The video button's place; the coin button mirrors it, or stands alone in the middle.
constexpr Vec2 kButtonPlace{95, -100};
constexpr float kSecondsPerVideoMove = 0.3f;
/// By `LoseReason`.
constexpr std::array kTitleTerms{"No More Moves !", "No More Moves !", "The monster won",
                                 "The timeboom is triggered!"};

}  // namespace

void GameUIManager::showBuyMorePanel(int reason) {
  audioPlayer->noMoveOrNoTime.play();
  audioPlayer->panel_up.play();
  const bool hasVideo = MobileAdsManager::Instance->canPlayRewardedVideo();
  VideoButton->place(kButtonPlace).setActive(hasVideo);
  // With a video on offer the coin button stands at x -95, opposite the video button at 95;
  // without one it stands at 0.
  CoinButton->place({hasVideo ? -kButtonPlace.x : 0, kButtonPlace.y});
  LoseTypePanelTitle->setTerm(kTitleTerms.at(reason));
  buyMorePanel->show();
}

void GameUIManager::buyMoreConfirm() {
  audioPlayer->button_click_ok.play();
  // Too few coins leave the offer open, so the player can still choose the video or refuse.
  if (Commondata::coin_count < Constants::buy_movetime_need_coin) {
    NoMoreCoin->show();
    return;
  }
  audioPlayer->coin_use.play();
  GameDataManager::Instance->addConin_Count(-Constants::buy_movetime_need_coin);
  changeCoinNumLabel();
  grantContinue(false);
  makeAinmationIdle();
}

void GameUIManager::playVideo() {
  MobileAdsManager::Instance->playRewardedVideo(*this, [this] {
    // The reward comes frames after the video has gone, and the offer may have been answered.
    if (buyMorePanel->activeSelf()) {
      grantContinue(true);
    }
  });
}

void GameUIManager::grantContinue(bool byVideo) {
  buyMorePanel->hide();
  // Lost time is made good with 10 seconds. A loss for a reason other than time or moves adds
  // nothing, and only resets the reason to NoMoves. Five moves come one by one after a video, and
  // all at once for coins.
  if (wc->noMoreType == LoseReason::NoTime) {
    wc->TimeGiven += kContinueSeconds;
  } else if (wc->noMoreType != LoseReason::NoMoves) {
    wc->noMoreType = LoseReason::NoMoves;
  } else if (byVideo) {
    start(VisitVideoMovesAdded());
  } else {
    wc->allowedMoves += kContinueMoves;
    updateMovedLable(wc->allowedMoves - gm->moves);
  }
  gm->canMove = true;
  gm->isMoving = 0;
  gm->gameState = GameState::GameActive;
  wc->isGameOver = false;
  wc->startThisGame();
}

Routine GameUIManager::VisitVideoMovesAdded() {
  Object& glow = moveleftLable->object().child("bushu");
  glow.show();
  for (int added = 0; added < kContinueMoves; ++added) {
    // The game is already running again while these moves arrive, so the label is worked out
    // afresh from gm->moves each time. With 30 moves allowed and 30 made it counts from 1 to 5,
    // over 1.5 seconds in all.
    updateMovedLable(++wc->allowedMoves - gm->moves);
    co_await seconds(kSecondsPerVideoMove);
  }
  glow.hide();
}

void GameUIManager::buyMoreCanel() {
  audioPlayer->button_click_canel.play();
  buyMorePanel->hide();
  declineContinue();
}

void GameUIManager::CancelVisitVideoAddMoves() {
  PanelAds->hide();
  declineContinue();
}

void GameUIManager::declineContinue() {
  gm->canMove = false;
  gm->gameState = GameState::GameFinalizing;
  wc->isGameOver = true;
  wc->noBuyMoves();
}

}  // namespace quillby
