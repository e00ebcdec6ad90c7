/*
 * Plays a hit wall's effects before lowering its durability by one.
 */
#include "engine/kinds/sub_panel_definition.h"

#include "engine/cells/sub_board_panel.h"

namespace quillby {

bool SubPanelDefinition::gotHit(SubBoardPanel& sbp) {
  playAudioVisuals(sbp);
  --sbp.durability;
  return true;
}

}  // namespace quillby
