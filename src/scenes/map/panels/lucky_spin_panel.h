/*
 * Declares the builder of the lucky spin panel, with forward declarations in place of the
 * component headers.
 */
#pragma once

#include "platform/platform.h"

namespace quillby {

class DownPanelManager;
class LevelScneShopManager;
class PanelLucky;

/// "PanelLucky", hidden until `luckyPanelShow`.
Ref<PanelLucky> buildLuckySpinPanel(Object& root, LevelScneShopManager& shop,
                                    Ref<DownPanelManager> bottomBar);

}  // namespace quillby
