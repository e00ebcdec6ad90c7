/*
 * Hits cells after a delay, and also swaps two pieces, locks new ones and splashes the cells
 * around one. The destroyInTime overloads come down to one cell and a routine that waits, scores
 * the piece while it still stands, then hits it and its cover. The destroyInTimeMarked family
 * instead claims the piece before the wait and follows it to whichever cell holds it afterwards.
 * Delayed hits end in unsettle(), as they may leave gaps to refill.
 */
#include "engine/game_manager.h"
#include "goals/winning_conditions.h"

namespace quillby {
namespace {

/// A cover that spared its piece takes the hit instead.
void hitProtectingPanel(Board& cell) {
  if (!cell.panel.isDestructible()) {
    cell.panelHit();
  }
}

}  // namespace

void GameManager::destroyInTime(Board& cell, float delay, int mScore) {
  start(destroyInTimeRoutine(&cell, delay, mScore, false));
}

void GameManager::destroyInTime(Cell cell, float delay, int mScore) {
  destroyInTime(iBoard(cell), delay, mScore);
}

void GameManager::destroyInTime(int x, int y, float delay, int mScore) {
  destroyInTime(board(x, y), delay, mScore);
}

// The piece must stand on a cell, since its master is dereferenced at once. The hit then belongs
// to that cell: if the piece moves on during the delay, whatever stands there takes it.
void GameManager::destroyInTime(GamePiece& gp, float delay, int mScore) {
  destroyInTime(*gp.master, delay, mScore);
}

// Only the flight waits here. With a delay of 0.5 the copy sets off after half a second, while the
// routine gets a delay of 0 and hits through destroyBox_sign.
void GameManager::destroyInTime(Board& cell, float delay, int mScore, Vec3 flyupPos) {
  if (QVXUtils::wc->isGetTypesGame && cell.piece()) {
    for (const int slot : slotList) {
      if (slot == cell.piece()->slotNum) {
        PieceFlyup(GoalKind::Colour, flyupPos, slot, delay);
      }
    }
  }
  start(destroyInTimeRoutine(&cell, 0, mScore, true));
}

// Must run before the hit, which may take the piece away. An empty cell, an indestructible piece
// or a cell off the stage scores nothing.
void GameManager::awardFor(Board& cell, int mScore) {
  if (cell.isFilled() && cell.pd()->isDestructible && !isOffStage(cell)) {
    increaseScore(mScore, cell.arrayRef);
  }
}

Routine GameManager::destroyInTimeRoutine(Board* cell, float delay, int mScore, bool sign) {
  // This runs as the hit is sent.
  const int sender = powersOf_;
  if (cell->isMarked()) {
    co_return;
  }
  co_await seconds(delay);
  awardFor(*cell, mScore);
  // A special is never set off by the powers of the match that made it: it takes their hits as it
  // takes any while it is new.
  const bool isSendersOwn = sender != 0 && cell->isFilled() && cell->piece()->madeByMatch == sender;
  const PowersOf powers(*this, sender);
  if (cell->holds(piece_type::kLollipop) || cell->holds(piece_type::kWrappedLollipop)) {
    cell->SplashDamage();
  } else if (!isSendersOwn) {
    if (sign) {
      cell->destroyBox_sign();
    } else {
      cell->destroyBox();
    }
  }
  hitProtectingPanel(*cell);
  unsettle();
}

// Two clocks run side by side: the piece is scored and hit after wart_time, the cover after delay.
// The second routine runs even where the first ends at a marked cell.
void GameManager::destroyInTimeHorizontal(Board& cell, float delay, float wart_time, int mScore) {
  start(destroyInTimeRoutineHorizontal(&cell, wart_time, mScore));
  start(destroyInTimeRoutineHorizontalFailing(&cell, delay));
}

Routine GameManager::destroyInTimeRoutineHorizontal(Board* cell, float wart_time, int mScore) {
  if (cell->isMarked()) {
    co_return;
  }
  co_await seconds(wart_time);
  awardFor(*cell, mScore);
  if (cell->holds(piece_type::kWrappedLollipop)) {
    cell->SplashDamage();
  } else {
    cell->destroyBoxHorizontal();
  }
  unsettle();
}

Routine GameManager::destroyInTimeRoutineHorizontalFailing(Board* cell, float delay) {
  co_await seconds(delay);
  cell->isFalling = false;
  hitProtectingPanel(*cell);
  unsettle();
}

void GameManager::destroyInTimeMarked(Board& cell, float delay, int mScore) {
  start(destroyInTimeMarkedRoutine(&cell, delay, mScore));
}

void GameManager::destroyInTimeMarked(Cell cell, float delay, int mScore) {
  destroyInTimeMarked(iBoard(cell), delay, mScore);
}

void GameManager::destroyInTimeMarked(int x, int y, float delay, int mScore) {
  destroyInTimeMarked(board(x, y), delay, mScore);
}

void GameManager::destroyInTimeMarked(GamePiece& gp, float delay, int mScore) {
  destroyInTimeMarked(*gp.master, delay, mScore);
}

Routine GameManager::destroyInTimeMarkedRoutine(Board* cell, float delay, int mScore) {
  if (!cell->isFilled()) {
    cell->isFalling = false;
    co_return;
  }
  if (cell->isMarked()) {
    co_return;
  }
  const auto claimed = cell->piece();
  // The mark goes on before the wait, so that a second claim made during the delay ends at the
  // check above. Two matches that share a piece thus score it once.
  claimed->markedForDestroy = true;
  claimed->setTouchable(false);
  co_await seconds(delay);

  // If something else took the piece away, whatever stands there now is not this claim's.
  if (claimed->isOnBoard() && claimed->markedForDestroy) {
    // The piece may have changed cells during the wait, so score and hit go to its present cell,
    // not to the one where it was claimed.
    Board& reached = *claimed->master;
    increaseScore(mScore, reached.arrayRef);
    reached.destroyMarked();
    hitProtectingPanel(reached);
  }
  unsettle();
}

void GameManager::lockJustCreated(int x, int y, float time) {
  start(lockJustCreatedRoutine(&board(x, y), time));
}

Routine GameManager::lockJustCreatedRoutine(Board* cell, float time) {
  if (!cell->isFilled()) {
    co_return;
  }
  const auto locked = cell->piece();
  locked->justCreated = true;
  cell->isActive = false;
  co_await seconds(time);
  locked->justCreated = false;
  locked->master->isActive = true;
  locked->master->isFalling = false;
  cell->gm->unsettle();
}

void GameManager::mergePieces(Cell arrayRef1, Cell arrayRef2, bool both) {
  start(mergePiecesRoutine(&iBoard(arrayRef1), &iBoard(arrayRef2), both));
}

void GameManager::mergePieces(int posX1, int posY1, int posX2, int posY2, bool both) {
  mergePieces({posX1, posY1}, {posX2, posY2}, both);
}

Routine GameManager::mergePiecesRoutine(Board* first, Board* second, bool both) const {
  // Both cells count as falling until the swap is over, which keeps detectPossibleMoves() from
  // searching a board in motion. Without `both`, only the piece that went from first to second is
  // animated here.
  first->isFalling = second->isFalling = true;
  auto moving = first->piece();
  first->setPiece(second->piece());
  second->setPiece(std::move(moving));
  first->SetPanelTrackerArrayRef();
  if (both) {
    first->applyTweening(gemSwitchSpeed);
  }
  second->applyTweening(gemSwitchSpeed);
  co_await seconds(gemSwitchSpeed);
  first->isFalling = second->isFalling = false;
}

void GameManager::splashFromHere(int x, int y) const {
  Board& cell = board(x, y);
  for (SubBoardPanel* wall : cell.allSubPanels) {
    if (wall->gotHit()) {
      wall->activateMasters();
    }
  }
  for (Board* neighbour : cell.allNeighbourBoards) {
    if (neighbour->panel.is(panel_type::kColorJelly)) {
      neighbour->SplashDamage(cell);
    } else {
      neighbour->SplashDamage();
    }
  }
}

}  // namespace quillby
