/*
 * Fixes the rules of the block and both kinds of hole, leaving one answer, the plain hole's
 * gravity, to be worked out per cell.
 */
#include "engine/kinds/structural_kinds.h"

#include "engine/game_manager.h"

namespace quillby {
namespace {

constexpr PanelRules kBlockRules{
    .allowsGravity = false, .isSwitchable = false, .isFillable = false, .isSolid = true};

}  // namespace

BlockPanel::BlockPanel() : RuledPanel(kBlockRules) {}

EmptyNoFallingPanel::EmptyNoFallingPanel() : RuledPanel(kBlockRules) {}

EmptyPanel::EmptyPanel() : RuledPanel({.isSwitchable = false, .isFillable = false}) {}

bool EmptyPanel::allowsGravity(BoardPanel& bp) {
  // Counted afresh on each call; a count of 0 makes the hole hold pieces up.
  return gm().countBlockedUnfilled(bp.master->arrayRef.x, bp.master->arrayRef.y, true) > 0;
}

}  // namespace quillby
