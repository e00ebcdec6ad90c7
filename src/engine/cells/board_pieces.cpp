/*
 * Fills, converts and moves the piece of a cell. A conversion either gives the present record a
 * new kind or puts a new record in its place through putNewPiece(), depending on whether a power
 * has claimed the old one. The movement methods first call adoptView(), which ties the view to
 * this cell, and then start a tween or place the view at once.
 */
#include "engine/cells/trackers.h"
#include "engine/game_manager.h"

namespace quillby {

void Board::convertToSpecial(PieceDefinition* kind, std::optional<int> newSlotNum) {
  if (isFilled() && !isMarked()) {
    pd()->performPower(arrayRef);
  }
  const auto old = piece_;
  const int slot = newSlotNum.value_or(old ? old->slotNum : 0);
  // Read before destroy(), which clears the mark.
  const bool claimed = isMarked();
  if (old) {
    old->destroy();
  }
  if (old && !claimed) {
    // Set after destroy(), which counts the piece under its old colour: a piece going from slot 2
    // to slot 4 adds to matchCount[2].
    old->slotNum = slot;
    old->specialMe(kind);
    return;
  }
  // The power that claimed the old piece will come back for its record, so this one gets its own.
  putNewPiece(kind, slot, position());
  isFalling = false;
}

void Board::convertToSpecialNoDestroy(PieceDefinition* kind, int newSlotNum) {
  if (!piece_ || isMarked()) {
    putNewPiece(kind, newSlotNum, position());
    return;
  }
  // Unlike destroy(), this neither counts the piece nor plays an effect.
  piece_->removePiece();
  piece_->slotNum = newSlotNum;
  piece_->specialMe(kind);
}

void Board::setSpecialPiece(PieceDefinition* kind) {
  if (!pnd()->hasStartingPiece) {
    return;
  }
  // The cell must already have a record. It gets a kind but no view, which has to wait for a later
  // dressMe().
  piece_->removePiece();
  if (kind->isSpecial) {
    piece_->slotNum = kind->skinToUseDuringSpawn(arrayRef.x, arrayRef.y);
  }
  piece_->pd = kind;
}

void Board::reset(PieceDefinition* kind, int skinNum) {
  if (!panel.isFillable()) {
    return;
  }
  if (isFilled()) {
    piece_->resetMe(kind, skinNum);
  } else {
    putNewPiece(kind, skinNum, position());
  }
  isFalling = false;
  isActive = true;
}

void Board::resetBoard(PieceDefinition* kind, int skinNum) {
  if (panel.isFillable()) {
    reset(kind, skinNum);
    // Comes after reset(), which sets both flags the other way round.
    isFalling = true;
    isActive = false;
  }
}

void Board::putNewPiece(PieceDefinition* kind, int skinNum, Vec3 start) {
  if (piece_) {
    piece_->removePiece();
  }
  // The record is stored before init(), so that isOnBoard() already holds when the kind's
  // onPieceCreated() runs.
  setPiece(std::make_shared<GamePiece>(kind, *this, skinNum, start));
  piece_->init();
}

void Board::spawnNew(PieceDefinition* kind, Vec3 pos, float dropSpeed, int skinNum) {
  // The offset is subtracted: a pos of (0, -2) starts the piece 2 above its cell. The kind must
  // not be null, since the next line needs a view.
  putNewPiece(kind, skinNum, position() - pos);
  piece_->thisPiece->tint.a = 0;
  applyTweening(dropSpeed);
}

void Board::spawnNewAppear(PieceDefinition* kind, float appearSpeed, int skinNum) {
  putNewPiece(kind, skinNum, position());
  Object& view = *piece_->thisPiece;
  // The exchange sets the scale to 0 and hands the fitted scale to the tween as its goal.
  tween::scale(view, std::exchange(view.localScale, Vec3{0}), appearSpeed).ease(Ease::OutBack);
}

// Makes the piece's view this cell's, and returns it; null if there is none.
Object* Board::adoptView() {
  if (!isFilled()) {
    return nullptr;
  }
  piece_->position = position();
  if (piece_->thisPiece) {
    getOrAdd<PieceTracker>(*piece_->thisPiece).arrayRef = arrayRef;
  }
  return piece_->thisPiece.get();
}

void Board::applyTweening(float dropSpeed) {
  Object* view = adoptView();
  if (view == nullptr) {
    isFalling = false;
    return;
  }
  tween::moveLocal(*view, {Vec2(localPos), view->localPosition.z}, dropSpeed);
  // New pieces come into sight as they enter the board, not while they cross its frame.
  const float alpha = gm->isOffStage(*this) ? 0 : 1;
  if (view->tint.a != alpha) {
    tween::fade(*view, alpha, dropSpeed).ease(Ease::InQuad);
  }
}

void Board::applyTweeningAfterEffects(float effectSpeed, std::vector<Vec3> path) {
  if (Object* view = adoptView()) {
    tween::moveAlong(*view, std::move(path), effectSpeed);
  } else {
    isFalling = false;
  }
}

void Board::snapView() {
  if (Object* view = adoptView()) {
    // A tween still running would go on moving the view away from its place.
    tween::cancel(*view);
    QVXUtils::autoScalePadded(*view);
    view->place(localPos);
    view->tint.a = gm->isOffStage(*this) ? 0 : 1;
  }
}

}  // namespace quillby
