/*
 * Carries out damage to a cell. The `destroyBox` forms share `destroyUsing`, which tests for
 * protection, offers the piece to its power, splashes, destroys it and hits the panels last. A
 * piece claimed by its power stays in place with its mark, which turns further hits away until
 * `destroyMarked` removes it.
 */
#include "engine/game_manager.h"

namespace quillby {

void Board::panelHit() {
  bool counted = false;
  for (SubBoardPanel* wall : allSubPanels) {
    // `gotHit` stands on the left so that each wall is hit, even after one has counted.
    counted = wall->gotHit() || counted;
  }
  counted = panel.gotHit() || counted;
  isActive = isActive || counted;
}

void Board::SplashDamage() {
  splashed(panel.splashDamage());
}

void Board::SplashDamage(Board& board) {
  splashed(panel.splashDamage(board));
}

void Board::splashed(bool counted) {
  isActive = isActive || counted;
  if (isFilled()) {
    pd()->splashDamage(*this);
  }
}

void Board::splashColourJellies() {
  for (Board* neighbour : allNeighbourBoards) {
    if (neighbour->panel.is(panel_type::kColorJelly)) {
      neighbour->SplashDamage(*this);
    }
  }
}

void Board::destroyBox() {
  destroyUsing([](GamePiece& doomed) { doomed.destroy(); });
}

void Board::destroyBox_sign() {
  destroyUsing([](GamePiece& doomed) { doomed.destroy_sign(); });
}

void Board::destroyBoxHorizontal() {
  destroyUsing([](GamePiece& doomed) { doomed.destroy(); }, true);
}

void Board::destroyBox(float waittime) {
  destroyUsing([waittime](GamePiece& doomed) { doomed.destroy(waittime); });
}

// A power claims its piece by its answer, or by marking it as it fires.
bool Board::isClaimedByPower() {
  if (pd()->performPower(arrayRef)) {
    piece_->markedForDestroy = true;
  }
  return isMarked();
}

void Board::destroyUsing(const std::function<void(GamePiece&)>& destroyPiece, bool staysHeld) {
  if (!isFilled() || justCreated() || isMarked() || !panel.isDestructible()) {
    return;
  }
  // A piece that cannot be destroyed is left alone, but the hit still reaches the panels.
  if (pd()->isDestructible) {
    if (isClaimedByPower()) {
      return;
    }
    // This copy keeps the record alive and identifies it, as the splash may put another piece in
    // the cell.
    const auto doomed = piece_;
    if (doomed->pd != nullptr) {
      doomed->pd->splashDamage(*this);
    }
    // A piece that its own splash destroyed in place has had its cell hit already.
    const bool isHit = doomed->pd == nullptr && piece_ == doomed;
    destroyPiece(*doomed);
    isFalling = staysHeld;
    if (isHit) {
      return;
    }
  }
  panelHit();
}

void Board::forceDestroyBox() {
  // Skips the panel's protection, but a piece claimed by its power still stays until
  // `destroyMarked`.
  if (isFilled() && !isMarked() && !isClaimedByPower()) {
    destroyMarked();
  }
}

void Board::destroyMarked() {
  if (piece_) {
    piece_->markedForDestroy = false;
    piece_->destroy();
  }
  isFalling = false;
  panelHit();
}

}  // namespace quillby
