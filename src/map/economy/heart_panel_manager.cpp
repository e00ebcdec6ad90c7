/*
 * Sells a full set of hearts for coins and holds the map still while the panel is open. A purchase
 * sets the hearts, clears the countdown, takes the coins and closes the panel. A player short of
 * coins is sent to the shop instead, with a shared flag that brings the heart panel back when the
 * shop closes.
 */
#include "map/economy/heart_panel_manager.h"

#include "data/audio_player.h"
#include "data/game_data_manager.h"
#include "map/economy/level_scne_shop_manager.h"
#include "map/economy/panel_flags.h"
#include "services/notification_controller.h"

namespace quillby {

void HeartPanelManager::onEnable() {
  heart_num->setNumber(Commondata::HeartNumber);
  if (GameMap) {
    GameMap->setEnabled(false);
  }
}

void HeartPanelManager::onDisable() {
  if (GameMap) {
    GameMap->setEnabled(true);
  }
}

void HeartPanelManager::BuyButtonCallBack() {
  // The last heart may have come back while the panel was open.
  if (Commondata::HeartNumber >= ConfigData::maxLife) {
    CloseMyself();
    return;
  }
  if (Commondata::coin_count < ConfigData::buyHeartCoin) {
    object().hide();
    // `ShopHide` reads this flag to reopen the heart panel. It also calls `notePanelClosed`, which
    // is why this path does not.
    Commondata::isGotoBuyCoin = true;
    levelScneScript->object().show();
    levelScneScript->ChangePanelAndButton(LevelScneShopManager::kCoinOffer);
    return;
  }
  GameDataManager& game = *GameDataManager::Instance;
  game.setHeartNum(ConfigData::maxLife);
  // "0" is the value that `HeartUIManager` stores while the hearts are full.
  game.setHeartTime("0");
  game.addConin_Count(-ConfigData::buyHeartCoin);
  if (topHeartLbl) {
    topHeartLbl->setNumber(ConfigData::maxLife);
  }
  NotificationController::main->CanelHeart();
  AudioPlayer::current->coin_use.play();
  CloseMyself();
}

void HeartPanelManager::CloseMyself() {
  if (shildPanel) {
    shildPanel->hide();
  }
  object().hide();
  notePanelClosed();
}

}  // namespace quillby
