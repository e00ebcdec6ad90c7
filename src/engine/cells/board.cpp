/*
 * Builds a cell, keeps its piece, panels and views tied to it, and answers whether its piece may
 * fall, match or be replaced. A new cell starts with a normal piece of a random colour on a basic
 * panel. `setPiece` stores a whole record and marks the cell for the next check, while `SetBoard`
 * takes over the contents of another cell; the sync operations then point owners and trackers back
 * at this one.
 */
#include "engine/cells/board.h"

#include "engine/cells/trackers.h"
#include "engine/game_manager.h"
#include "engine/visual_manager.h"
#include "level_ui/hud_pop_up.h"

namespace quillby {

Board::Board(GameManager& gameManager, Cell boardPosition, Vec3 pos)
    : gm(&gameManager),
      arrayRef(boardPosition),
      localPos(pos),
      panel(gameManager.panelTypes.at(panel_type::kBasic), 0, *this) {
  createScoreLabel();
  setPiece(std::make_shared<GamePiece>(gm->pieceTypes.at(piece_type::kNormal), *this, gm->ranType(),
                                       position()));
}

void Board::createScoreLabel() {
  const Template& source = QVXUtils::vm->scoreHUD;
  if (!source) {
    logging::debug("no score label template is set");
    return;
  }
  scoreHUD = source.createAt(position(), &gm->object()).get<HUDPopUp>();
  if (!scoreHUD) {
    logging::warn("the score label template lacks its HUDPopUp");
  }
}

Vec3 Board::position() const {
  return gm->object().toWorld(localPos);
}

void Board::setPiece(std::shared_ptr<GamePiece> value) {
  piece_ = std::move(value);
  // Reading the flag also clears it, so it silences a single call.
  if (!std::exchange(ignoreNotifyOnce, false)) {
    gm->notifyBoardHasChanged();
  }
  // This holds for a null piece too: a cell that was just emptied also needs a check.
  isActive = true;
  if (piece_) {
    piece_->master = this;
  }
}

void Board::setJustCreated(bool value) {
  if (isFilled()) {
    piece_->justCreated = value;
  }
}

bool Board::isFaceDown() const {
  // The skin tag says only how the slate began.
  const PanelInfo* slate = panel.findLayer(panel_type::kFlipSlate);
  return slate != nullptr && slate->pnd->isSolid(panel.master->panel);
}

void Board::init() {
  piece_->position = position();
  piece_->init();
  panel.initPanels();
}

void Board::onGameStart() {
  if (isFilled()) {
    pd()->onGameStart(*this);
  }
  pnd()->onGameStart(*this);
}

void Board::refreshBoardPosition() {
  // Swaps in the new position and keeps the old one, to tell below whether the cell moved within
  // the board.
  const Vec3 before = std::exchange(localPos, gm->localPositionOf(arrayRef));
  if (scoreHUD) {
    scoreHUD->object().setPosition(position());
    scoreHUD->setUp();
  }
  if (isFilled()) {
    piece_->position = position();
  }
  // The views are children of the board, so only a change of its measures leaves them behind.
  if (localPos != before) {
    panel.createPanels();
  }
}

void Board::syncReference() {
  if (piece_) {
    piece_->master = this;
  }
  panel.master = this;
  syncSubPanelReference();
}

void Board::SetBoard(const Board& source) {
  const GamePiece* from = source.piece_.get();
  // A source without a view counts as empty, even if its record still has a kind.
  if (from != nullptr && from->thisPiece) {
    if (!piece_) {
      // The blank record gives the fields below somewhere to go, and `setPiece` makes this cell
      // its master.
      setPiece(std::make_shared<GamePiece>(nullptr, *this, 0, position()));
    }
    // Only kind, colour and view are taken over; the record's `justCreated` and `markedForDestroy`
    // stay as they were here.
    piece_->pd = from->pd;
    piece_->slotNum = from->slotNum;
    piece_->thisPiece = from->thisPiece;
    piece_->position = position();
  } else if (piece_) {
    // The record itself stays, but without a kind `isFilled` turns false.
    piece_->pd = nullptr;
    piece_->thisPiece = nullptr;
  }
  isActive = true;
  panel.pi = source.panel.pi;
}

void Board::SetPanelTrackerArrayRef() {
  for (const PanelInfo& layer : *panel.pi) {
    for (const Ref<Object>& view : {layer.frontPanel, layer.backPanel}) {
      // A layer may lack a view, and a view may lack a tracker; both are passed over.
      if (auto* tracker = view ? view->get<PanelTracker>() : nullptr) {
        tracker->arrayRef = arrayRef;
      }
    }
  }
  adoptView();
}

bool Board::allowGravity() {
  // `isFilled` must come first, because `pd()` is null in an empty cell.
  return isFilled() && !isFalling && pd()->allowGravity && panel.isStealable();
}

bool Board::replacementNeeded() {
  // The stack is asked first, because a portal sends its piece on when it is asked.
  return panel.allowsGravity() && !isBeingDelayed && !isFilled() && !isFalling;
}

bool Board::canBeMatched() {
  // A piece that waits in a hole is not in play yet.
  return isFilled() && !isFalling && !piece_->justCreated && !piece_->markedForDestroy &&
         !pd()->isSpecial && !panel.is(panel_type::kEmpty) && panel.isMatchable();
}

bool Board::canBeMatched(SubBoardPanel* subPanelRef) {
  // No wall means nothing in the way, so a null wall counts as open.
  return (subPanelRef == nullptr || subPanelRef->isMatchable()) && canBeMatched();
}

}  // namespace quillby
