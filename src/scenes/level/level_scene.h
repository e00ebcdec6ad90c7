#pragma once

#include "platform/platform.h"

namespace quillby {

/// The board of the stored level, with its interface.
void buildLevelScene(Object& scene);

}  // namespace quillby
