/*
 * Turns a drag into a swap. draggedFromHere first offers the pair as a combination; if no kind
 * takes it, switchPositions slides the pieces over and keeps the swap if it makes a line, while
 * revertMove slides them back if not. Only a combination or a swap with a line reaches
 * playerMadeAMove and costs a move. The forced variant neither counts a move nor reverts.
 */
#include "data/game_data.h"
#include "engine/game_manager.h"
#include "level_ui/tutorial/guide_data.h"

namespace quillby {
namespace {

constexpr float kAfterRevertSeconds = 0.3f;

// A held cell counts as falling, so the board is not settled and canExchange refuses the cell.
// Marking it active makes the next check look at it.
void setHeld(Board& origin, Board& partner, bool held) {
  for (Board* cell : {&origin, &partner}) {
    cell->isFalling = held;
    cell->isActive = true;
  }
}

/// Lets only the taught swap through while a guide runs, and tells the guide when it is made.
bool passesGuide(Cell pos, Cell partner) {
  if (!Guidedata::guide_state) {
    return true;
  }
  if (Guidedata::guide_state_waiting || !Guidedata::step().allowsSwap(pos, partner)) {
    return false;
  }
  Guidedata::guide_state_wait = true;
  return true;
}

}  // namespace

bool GameManager::allowsRequests() const {
  // With moveOnlyAfterSettle set, requests also wait until checkedPossibleMove is true.
  return canMove && (checkedPossibleMove || !moveOnlyAfterSettle) && !isReshuffling();
}

bool GameManager::canExchange(Cell pos, Cell partner) const {
  // Comes first because the partner may lie off the board, as in a drag over the edge; pos must
  // already be a valid cell.
  if (!contains(partner)) {
    return false;
  }
  const auto isFree = [](Board& cell) {
    return cell.panel.isSwitchable() && !cell.isFalling && cell.isFilled() && !cell.isMarked() &&
           cell.piece()->isTouchable();
  };
  SubBoardPanel* wall = iBoard(pos).getSubPanelBetween(&iBoard(partner));
  return (wall == nullptr || wall->isSwitchable()) && isFree(iBoard(pos)) &&
         isFree(iBoard(partner));
}

bool GameManager::offerCombination(Board& origin, Board& partner, bool execute) {
  const auto [x1, y1] = origin.arrayRef;
  const auto [x2, y2] = partner.arrayRef;
  // Held here, because a combination takes the pieces out of their cells.
  const auto dragged = origin.piece()->shared_from_this();
  const auto other = partner.piece()->shared_from_this();
  PieceDefinition& first = *dragged->pd;
  PieceDefinition& second = *other->pd;
  // The first taker ends the chain. The cells stay in drag order while the kinds or pieces change
  // places, so the one being asked is named first.
  return first.powerMatched(x1, y1, x2, y2, execute, first, second) ||
         second.powerMatched(x1, y1, x2, y2, execute, second, first) ||
         first.powerMatched(origin.arrayRef, partner.arrayRef, execute, *dragged, *other) ||
         second.powerMatched(origin.arrayRef, partner.arrayRef, execute, *other, *dragged);
}

void GameManager::draggedFromHere(Cell pos, Cell partner) {
  DianjiTishikuang->hide();
  Commondata::PieceX = Commondata::PieceY = -1;
  // The order matters: passesGuide changes the guide's state when it lets a swap through, so it is
  // not asked while requests are refused.
  if (!allowsRequests() || !passesGuide(pos, partner) || !canExchange(pos, partner)) {
    return;
  }
  if (offerCombination(iBoard(pos), iBoard(partner), true)) {
    playerMadeAMove();
    return;
  }
  start(switchPositions(&iBoard(pos), &iBoard(partner)));
  clearSuggestList();
}

void GameManager::ForceDraggedFromHere(Cell pos, Cell partner) {
  if (!allowsRequests() || !canExchange(pos, partner) ||
      offerCombination(iBoard(pos), iBoard(partner), true)) {
    return;
  }
  // Other kinds stay where they are; a forced move is for this one alone.
  if (iBoard(pos).holds(piece_type::kMoveUpMonster)) {
    start(forceMove(&iBoard(pos), &iBoard(partner)));
    notifyBoardHasChanged();
  }
}

void GameManager::exchange(Board& origin, Board& partner) const {
  setHeld(origin, partner, true);
  origin.ignoreNotifyOnce = partner.ignoreNotifyOnce = true;
  // Kept in a local because the next line replaces the origin's piece. The cells change contents
  // at once, and the tweens only bring the views after them.
  auto dragged = origin.piece();
  origin.setPiece(partner.piece());
  partner.setPiece(std::move(dragged));
  origin.applyTweening(gemSwitchSpeed);
  partner.applyTweening(gemSwitchSpeed);
}

Routine GameManager::switchPositions(Board* origin, Board* partner) {
  // Lowered once on either path: below when a line is made, otherwise in revertMove after the
  // slide back.
  ++swaps_;
  audioScript->switchSoundFx.play();
  exchange(*origin, *partner);
  co_await seconds(gemSwitchSpeed);

  setHeld(*origin, *partner, false);
  notifyBoardHasChanged();
  // Both pieces have moved, so a line at either end is enough.
  if (linesThrough(*origin).countWith(1) + linesThrough(*partner).countWith(1) > 0) {
    --swaps_;
    playerMadeAMove();
  } else {
    co_await revertMove(origin, partner);
  }
}

Routine GameManager::revertMove(Board* origin, Board* partner) {
  audioScript->badMoveSoundFx.play();
  // Refuses further requests during the slide back.
  canMove = false;
  exchange(*origin, *partner);
  co_await seconds(gemSwitchSpeed);

  setHeld(*origin, *partner, false);
  --swaps_;
  // The time may have run out meanwhile.
  canMove = gameState == GameState::GameActive;
  // Swaps are already possible again during this pause; only the call to unsettle waits for it.
  co_await seconds(kAfterRevertSeconds);
  unsettle();
}

Routine GameManager::forceMove(Board* origin, Board* partner) {
  exchange(*origin, *partner);
  co_await seconds(gemSwitchSpeed);
  setHeld(*origin, *partner, false);
  unsettle();
}

}  // namespace quillby
