/*
 * Raises GameData::isPanelOpen unconditionally, but works it out afresh from the scene's
 * PanelManager when a panel closes.
 */
#include "map/economy/panel_flags.h"

#include "data/game_data.h"
#include "level_ui/tutorial/guide_data.h"
#include "map/panels/panel_manager.h"

namespace quillby {

void noteFeatureOpened() {
  GameData::isPanelOpen = true;
  if (Guidedata::guide_state) {
    Guidedata::guide_state_selectlayer_waiting = true;
  }
}

void notePanelClosed() {
  // Without a PanelManager in the scene, the flag falls.
  const auto* map = scenes::findComponent<PanelManager>();
  GameData::isPanelOpen = map != nullptr && map->isAnyPanelShown();
}

}  // namespace quillby
