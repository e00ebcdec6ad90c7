#pragma once

#include "platform/platform.h"

namespace quillby {

class MainButton;

/// "ExitPanel", which asks before the game quits.
void buildExitPanel(Object& root, MainButton& menu);
/// "ResetPanel", which asks before the saved game is wiped.
Object& buildResetPanel(Object& root, MainButton& menu);

}  // namespace quillby
