#pragma once

#include "platform/platform.h"

namespace quillby {

class PanelManager;

/// The bars, panels and hints that lie over either map. `freePetPanel` is the name under which the
/// map looks for the first free-pet offer. The scene's `AudioPlayer` must exist.
PanelManager& buildMapInterface(Object& root, std::string freePetPanel);

}  // namespace quillby
