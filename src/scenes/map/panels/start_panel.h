#pragma once

#include "platform/platform.h"

namespace quillby {

/// "PanelPlay", hidden. It lies under the panels that may be raised together with it.
Ref<Object> buildStartPanel(Object& root);

}  // namespace quillby
