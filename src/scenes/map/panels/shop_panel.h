#pragma once

#include "platform/platform.h"

namespace quillby {

class LevelScneShopManager;

/// "PanelShop", hidden. Like the other panels it needs the scene's `AudioPlayer` to exist.
Ref<LevelScneShopManager> buildShopPanel(Object& root);

}  // namespace quillby
