#include "types/kind_support.h"

#include "level_ui/game_ui_manager.h"

namespace quillby::kinds {

void collect(GoalKind goal, Vec3 from, int slot) {
  QVXUtils::gm->PieceFlyup(goal, from, slot, 0);
  ++QVXUtils::gm->gum->typeCurrentCount;
}

Object& makeStandIn(const GamePiece& piece) {
  constexpr Vec3 kInFront{0, 0, -15};
  Object& copy = piece.pd->getSkin(piece.slotNum).createAt(piece.viewPosition() + kInFront);
  QVXUtils::autoScalePadded(copy);
  if (auto* collider = copy.get<BoxCollider>()) {
    collider->setEnabled(false);
  }
  return copy;
}

}  // namespace quillby::kinds
