#pragma once

#include "platform/platform.h"

namespace quillby {

/// The garden behind the title, with drifting clouds, a bird and butterflies.
void buildTitleGarden(Object& page);
/// The floating, sparkling logo.
Object& buildLogo(Object& page);
/// Quillby and her pets on the garden path. Each greets the player who taps it.
void buildTitleCast(Object& page);

}  // namespace quillby
