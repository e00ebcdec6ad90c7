#pragma once

#include "platform/platform.h"

namespace quillby {

class MainButton;

/// The start menu's "MorePanel": a drawer with a tile for each outside service that has something
/// to offer, and the panels that the tiles open.
void buildMorePanel(Object& root, MainButton& menu);

}  // namespace quillby
