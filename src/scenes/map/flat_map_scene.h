#pragma once

#include "platform/platform.h"

namespace quillby {

/// The flat list of levels: the other front end to the map.
void buildFlatMapScene(Object& scene);

}  // namespace quillby
