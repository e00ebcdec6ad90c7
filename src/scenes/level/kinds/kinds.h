#pragma once

#include "platform/platform.h"

// Each adds one component for every kind to its manager, in the order of the type numbers.
namespace quillby {

void addPieceKinds(Object& manager);
void addPanelKinds(Object& manager);
void addWallKinds(Object& manager);

}  // namespace quillby
