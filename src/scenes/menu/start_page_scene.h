#pragma once

#include "platform/platform.h"

namespace quillby {

/// A plain page of short cuts into the other scenes, for development.
void buildStartPageScene(Object& scene);

}  // namespace quillby
