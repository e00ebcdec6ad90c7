#pragma once

#include "platform/platform.h"

namespace quillby {

/// The winding road of levels, with its panels.
void buildMapScene(Object& scene);

}  // namespace quillby
