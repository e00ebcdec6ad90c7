/*
 * Carries a piece through its life: it gets a view, changes kind and is destroyed or removed.
 * Changes of kind here pass through changeKind(), which tells the old kind first, and dressMe()
 * then builds the view from pd, slotNum and position. Destruction empties the record but may leave
 * the view hidden, to be dealt with by DestroyThisPiece().
 */
#include "engine/cells/game_piece.h"

#include "engine/cells/trackers.h"
#include "engine/game_manager.h"

namespace quillby {

GamePiece::GamePiece(PieceDefinition* newPd, Board& newMaster, int type, Vec3 newPosition)
    : slotNum(type), master(&newMaster), pd(newPd), position(newPosition) {}

bool GamePiece::isOnBoard() const {
  return pd != nullptr && master->piece().get() == this;
}

Vec3 GamePiece::viewPosition() const {
  return thisPiece ? thisPiece->position() : master->position();
}

void GamePiece::setTouchable(bool touchable) const {
  if (thisPiece) {
    getOrAdd<PieceTracker>(*thisPiece).setEnabled(touchable);
  }
}

bool GamePiece::isTouchable() const {
  return thisPiece && getOrAdd<PieceTracker>(*thisPiece).enabled();
}

void GamePiece::dressMe() {
  destroyCall();
  if (pd == nullptr) {
    return;
  }
  thisPiece =
      QVXUtils::spawn(QVXUtils::piecePoolName, pd->getSkin(slotNum), position, &pd->object());
  Object& view = *thisPiece;
  // A view from the pool may keep the state of its last use, so visibility, tint and touch are set
  // afresh.
  view.setActive(!master->isFaceDown());
  view.tint.a = master->gm->isOffStage(*master) ? 0 : 1;
  pd->onPieceCreated(*this);

  getOrAdd<BoxCollider>(view).setEnabled(true);
  QVXUtils::autoScalePadded(view);
  pd->extraPiecePositioning(view);
  getOrAdd<PieceTracker>(view).arrayRef = master->arrayRef;
  setTouchable(true);
}

void GamePiece::destroyCall() {
  QVXUtils::release(thisPiece);
}

void GamePiece::destroy() {
  destroyWith([this](PieceDefinition& kind) { kind.onPieceDestroyed(*this); });
}

void GamePiece::destroy_sign() {
  destroyWith([this](PieceDefinition& kind) { kind.onPieceDestroyed_sign(*this); });
}

void GamePiece::destroy(float waittime) {
  destroyWith([this, waittime](PieceDefinition& kind) { kind.onPieceDestroyed(*this, waittime); });
}

void GamePiece::destroyWith(const std::function<void(PieceDefinition&)>& tellKind) {
  // A second call finds no kind and returns, so a piece is counted once.
  if (pd == nullptr) {
    return;
  }
  // A hook may make the cell drop this record while the function still needs it. The record must
  // therefore be owned by a shared_ptr.
  const auto keepAlive = shared_from_this();
  PieceDefinition& kind = *pd;
  GameManager& gm = *master->gm;
  if (!kind.isSpecial) {
    ++gm.matchCount.at(slotNum);
    if (thisPiece) {
      tween::cancel(*thisPiece);
      thisPiece->hide();
    }
    kind.DelayDestory(*this);
    if (kind.typeNumber <= piece_type::kBomb) {
      gm.playPieceEffect(master->arrayRef);
    }
  }
  // The hook runs while pd is still set; changeKind() then clears it, which is why kind is held
  // separately.
  tellKind(kind);
  changeKind(nullptr);
  if (kind.isSpecial) {
    destroyCall();
    gm.unsettle();
  }
  gm.animScript->doAnim(animType::GLOBALDESTROY, master->arrayRef);
}

void GamePiece::changeKind(PieceDefinition* kind) {
  if (pd != nullptr) {
    pd->onPieceGone(*this);
  }
  pd = kind;
  // The mark goes with the kind, but a direct change to another kind keeps it.
  if (kind == nullptr) {
    markedForDestroy = false;
  }
}

void GamePiece::DestroyThisPiece() {
  if (pd == nullptr) {
    destroyCall();
  } else if (thisPiece && !master->isFaceDown() && !master->gm->isReshuffling()) {
    thisPiece->show();
  }
}

void GamePiece::removePiece() {
  const auto keepAlive = shared_from_this();
  changeKind(nullptr);
  destroyCall();
}

void GamePiece::resetMe(PieceDefinition* pieceType, int skinNum) {
  if (pd != nullptr && slotNum != colour_slot::kSauce && !pd->ignoreReset) {
    // Set first, because dressMe() picks the skin by slotNum.
    slotNum = skinNum;
    specialMe(pieceType);
  }
}

void GamePiece::specialMe(PieceDefinition* specialType) {
  changeKind(specialType);
  position = master->position();
  dressMe();
}

}  // namespace quillby
