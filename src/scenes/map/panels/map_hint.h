#pragma once

#include "platform/platform.h"

namespace quillby {

struct MapBottomBar;

/// "MapHint", which singles out a button of the bottom bar.
void buildMapHint(Object& root, const MapBottomBar& bar);

}  // namespace quillby
