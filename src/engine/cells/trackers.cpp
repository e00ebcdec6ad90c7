#include "engine/cells/trackers.h"

#include "data/game_data.h"
#include "engine/game_manager.h"
#include "engine/qvx_relay.h"

namespace quillby {

void PieceTracker::onPointerDown() {
  GameManager& gm = *QVXUtils::gm;
  isBeingDragged = gm.acceptsInput();
  if (isBeingDragged) {
    dragOrigin = arrayRef;
    gm.DianjiTishikuang->setPosition(gm.getBoardPosition(arrayRef));
    gm.DianjiTishikuang->show();
  }
}

void PieceTracker::onPointerEnter() {
  GameManager& gm = *QVXUtils::gm;
  // The pressed piece may be gone before the release, which then tells nobody.
  const Object* pressed = Input::pointerHeld() ? Input::pressedObject() : nullptr;
  if (pressed == nullptr || pressed->get<PieceTracker>() == nullptr || !isBeingDragged ||
      arrayRef == dragOrigin || !gm.acceptsInput()) {
    return;
  }
  isBeingDragged = false;
  const auto& neighbours = gm.iBoard(dragOrigin).allNeighbourBoards;
  if (std::ranges::count(neighbours, &gm.iBoard(arrayRef)) > 0) {
    gm.draggedFromHere(dragOrigin, arrayRef);
  }
}

// A slide that has asked for its swap must not end as a tap on the piece that came along.
bool PieceTracker::onPointerDrag(Vec2 /*step*/) {
  return !isBeingDragged;
}

void PieceTracker::onPointerUp() {
  isBeingDragged = false;
  // The marker goes back to the selected piece, if there is one.
  GameManager& gm = *QVXUtils::gm;
  const Board* selected = gm.findBoard(Commondata::PieceX, Commondata::PieceY);
  gm.DianjiTishikuang->setActive(selected != nullptr);
  if (selected != nullptr) {
    gm.DianjiTishikuang->setPosition(selected->position());
  }
}

void PieceTracker::onPointerClick() {
  GameManager& gm = *QVXUtils::gm;
  if (!gm.acceptsInput()) {
    return;
  }
  const Cell selected{Commondata::PieceX, Commondata::PieceY};
  if (std::abs(selected.x - arrayRef.x) + std::abs(selected.y - arrayRef.y) == 1) {
    gm.draggedFromHere(arrayRef, selected);
    return;
  }
  QVXRelay::onPieceClick(arrayRef.x, arrayRef.y);
  Commondata::PieceX = arrayRef.x;
  Commondata::PieceY = arrayRef.y;
  gm.DianjiTishikuang->setPosition(gm.getBoardPosition(arrayRef));
  gm.DianjiTishikuang->show();
}

void PanelTracker::onEnable() {
  QVXUtils::autoScalePanel(object());
}

void PanelTracker::onPointerClick() {
  QVXRelay::onPanelClick(arrayRef.x, arrayRef.y);
}

}  // namespace quillby
