#pragma once

#include "platform/platform.h"

namespace quillby {

class PanelManager;

// Each of these is hidden at first.

/// "PanelSettings", with the switches of the music and the sound.
Ref<Object> buildSettingsPanel(Object& root, PanelManager& panels);
/// "PanelRate", which asks for a rating.
Ref<Object> buildRatePanel(Object& root, PanelManager& panels);
/// The news that winning `level` earns a pet.
Ref<Object> buildFreePetPanel(Object& root, std::string name, int pet, int level);

}  // namespace quillby
