#pragma once

#include "platform/platform.h"

namespace quillby {

/// The start menu with the pet room.
void buildMenuScene(Object& scene);

}  // namespace quillby
