#pragma once

#include "platform/platform.h"

namespace quillby {

/// "MapHint". It singles out a button of the bottom bar: the spin's, the milestones' or the
/// missions', given in that order.
void buildMapHint(Object& root, const std::array<Ref<Button>, 3>& features);

}  // namespace quillby
