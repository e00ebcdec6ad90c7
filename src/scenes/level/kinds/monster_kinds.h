#pragma once

#include "platform/platform.h"

namespace quillby {

// Each adds one kind, with its skins, to the object that holds the piece or panel kinds.

void addClimbingMonsterKind(Object& manager);
void addRoamingMonsterKind(Object& manager);
void addSnowMonsterKind(Object& manager);

}  // namespace quillby
