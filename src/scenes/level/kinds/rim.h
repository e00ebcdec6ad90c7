#pragma once

#include "platform/platform.h"

namespace quillby {

/// The skins of a hole, by durability: the pieces of a square board's rim.
std::vector<Template> rimSkins();

}  // namespace quillby
