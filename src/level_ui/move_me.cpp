/*
 * Opens a level by sliding the board to its rest position, after a pause if a pet was chosen. The
 * game starts only when the slide has ended; a failed load starts neither.
 */
#include "level_ui/move_me.h"

#include "data/pet_game_data.h"
#include "engine/game_manager.h"
#include "goals/winning_conditions.h"
#include "level_ui/game_ui_manager.h"
#include "level_ui/tutorial/guide_data.h"

namespace quillby {
namespace {

constexpr float kPetEntranceSeconds = 2;
constexpr float kSlideSeconds = 1;

}  // namespace

void MoveMe::onStart() {
  if (!gum->gm->loadFailed) {
    start(MovePanel());
  }
}

Routine MoveMe::MovePanel() {
  if (PetGameData::current_click_pet_ID != PetGameData::kNoPet) {
    co_await seconds(kPetEntranceSeconds);
  }
  tween::move(object(), kRestPosition, kSlideSeconds).ease(Ease::OutBack).onDone(*this, [this] {
    onCompelet();
  });
}

void MoveMe::onCompelet() {
  if (gum->wc->BossPanelobj) {
    gum->wc->BossPanelobj->show();
  }
  gum->startGame();
  gum->wc->showBloodBar();
  // `GuideManager` raises `guide_state` but leaves this request to the slide's end, so the first
  // step appears once the board is in place.
  if (Guidedata::guide_state) {
    Guidedata::guide_change_nextstate = true;
  }
}

}  // namespace quillby
