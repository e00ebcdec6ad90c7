#pragma once

#include "platform/platform.h"

namespace quillby {

/// The first screen, which shows a bar while the start menu loads.
void buildLoadingScene(Object& scene);

}  // namespace quillby
