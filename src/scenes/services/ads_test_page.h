#pragma once

#include "platform/platform.h"

namespace quillby {

/// The test mode's "AdsTestPanel", with a button for each kind of ad.
Object& buildAdsTestPanel(Object& root);

}  // namespace quillby
