/*
 * The default hit plays its effects first, so they still see the old durability.
 */
#include "engine/kinds/panel_definition.h"

#include "engine/game_manager.h"

namespace quillby {

GameManager& PanelDefinition::gm() {
  return *QVXUtils::gm;
}

bool PanelDefinition::gotHit(BoardPanel& bp) {
  playAudioVisuals(bp);
  --bp.durability();
  return true;
}

}  // namespace quillby
