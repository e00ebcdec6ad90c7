#pragma once

#include "platform/platform.h"

namespace quillby {

class HeartPanelManager;
class LevelScneShopManager;

/// "PanelHeart", hidden. It and the shop are told of each other.
Ref<HeartPanelManager> buildHeartPanel(Object& root, LevelScneShopManager& shop);

}  // namespace quillby
