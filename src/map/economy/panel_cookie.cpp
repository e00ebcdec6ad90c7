#include "map/economy/panel_cookie.h"

#include "data/audio_player.h"
#include "data/game_data_manager.h"
#include "map/economy/panel_flags.h"
#include "map/panels/down_panel_manager.h"

namespace quillby {
namespace {

constexpr float kMoveOutSeconds = 0.2f;

}  // namespace

void PanelCookie::CookiePanelShow() {
  noteFeatureOpened();
  object().show();
  animator->play("CookieMoveIn");
  scrollView->scrollTo(0);
  ap->button_click.play_withoutGM(ap);
}

void PanelCookie::CLoseLayer() {
  if (isRunning("MoveOut")) {
    return;
  }
  animator->play("CookieMoveOut");
  start(MoveOut(), "MoveOut");
  ap->button_click.play_withoutGM(ap);
}

Routine PanelCookie::MoveOut() {
  co_await seconds(kMoveOutSeconds);
  GameData::rewardPanel = false;
  object().hide();
  notePanelClosed();
}

// Here, because the back key and the way to the shop hide the panel without a word.
void PanelCookie::onDisable() {
  if (downManage && downManage->isLive() && GameDataManager::Instance) {
    downManage->setCookieLblText();
  }
}

}  // namespace quillby
