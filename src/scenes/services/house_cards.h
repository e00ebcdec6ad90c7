#pragma once

#include "scenes/kit/stage.h"

namespace quillby {

/// The full-screen "HouseCard" that stands in for an ad: a pet with a tip. Its button "close" ends
/// it, and skips a rewarded one.
Template houseCard(bool rewarded);

/// The slim strip that stands in for a banner. It takes no clicks.
Template houseBanner(widgets::Edge edge);

}  // namespace quillby
