/*
 * Opens or locks each level's button by the saved progress, and leads a tap on an open one to the
 * play panel. The look is set once at creation, while the lock is checked again at each tap. A tap
 * stores the chosen level at once, and a delayed routine then fills the panel and moves it in.
 */
#include "map/flat/button_sprite.h"

#include "data/audio_player.h"
#include "data/game_data_manager.h"
#include "map/panels/free_pet_offer.h"
#include "map/panels/panel_play.h"

namespace quillby {
namespace {

constexpr float kOpenDelay = 0.5f;
constexpr float kBounceScale = 1.25f;
constexpr float kBounceSeconds = 0.15f;

}  // namespace

bool ButtonSprite::isLocked() const {
  // With 7 as the next level, the buttons 1 to 7 are open and 8 is locked. The test flag opens
  // them all.
  return !GameData::IsTest &&
         levelNamedBy(object()) > GameDataManager::Instance->getCurrentLevelNum();
}

void ButtonSprite::onCreate() {
  object().child("Label").require<Label>().text = object().name;
  object().child("Background").require<Sprite>().set(isLocked() ? emptybg : fullbg);
  object().child("Bg").setActive(!isLocked());
}

void ButtonSprite::openPlayPanel() {
  if (isLocked()) {
    return;
  }
  playButtonClickEffect();
  // `PanelManager` reads this request when the map starts, to bring the play panel up again.
  Commondata::isGotoPlayPanel = true;
  GameDataManager::Instance->setLevelNumber(levelNamedBy(object()));
  click.create(&object());
  tween::swell(object(), kBounceScale, kBounceSeconds).ease(Ease::OutQuad).pingPong(1);
  start(MoveIn(), "MoveIn");
}

Routine ButtonSprite::MoveIn() {
  co_await seconds(kOpenDelay);
  PanelPlay& play = PanelPlay::find();
  play.setPanelLevelNum();
  play.PlayMoveIn();
  offerFreePet(levelNamedBy(object()), "PanelFreePet1");
}

void ButtonSprite::playButtonClickEffect() {
  audioPlayer->button_click.play_withoutGM(audioPlayer);
}

void MapBubbtonTextureChange::onStart() {
  const int next = GameDataManager::Instance->getCurrentLevelNum();
  for (Object* button : object().children()) {
    // With 7 as the next level, the buttons 1 to 6 get this picture, and 7 keeps the one from its
    // creation.
    if (const int level = levelNamedBy(*button); level >= 1 && level < next) {
      button->child("Background").require<Sprite>().set(button_sprite_normal);
    }
  }
}

}  // namespace quillby
