#pragma once

#include "platform/platform.h"

namespace quillby {

class AdsControl;

/// "PanelAds", which offers coins for a video, and the notice "PanelAdsReward" that follows it.
AdsControl& buildVideoOffer(Object& root);

}  // namespace quillby
