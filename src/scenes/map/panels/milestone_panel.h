#pragma once

#include "platform/platform.h"

namespace quillby {

class DownPanelManager;
class PanelSnow;
class PanelSnowMission;

/// "PanelSnowMission", hidden until `SnowPanelShow`. Its collect button leads to the replay page.
Ref<PanelSnowMission> buildMilestonePanel(Object& root, PanelSnow& replayPage,
                                          Ref<DownPanelManager> bottomBar);

}  // namespace quillby
