#pragma once

#include "platform/platform.h"

namespace quillby {

class PanelDailyReward;

/// "PanelDailyReward", hidden. Show it when `PanelDailyReward::runGate` says so.
Ref<PanelDailyReward> buildDailyRewardPanel(Object& root);

}  // namespace quillby
