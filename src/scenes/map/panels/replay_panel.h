#pragma once

#include "platform/platform.h"

namespace quillby {

class PanelSnow;

/// "PanelSnow", the replay page, hidden until `snowPanelShow`. It lies under the other panels.
Ref<PanelSnow> buildReplayPanel(Object& root);

}  // namespace quillby
