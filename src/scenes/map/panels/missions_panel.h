/*
 * Declares the single builder that adds the missions panel to a scene and returns its component.
 */
#pragma once

#include "platform/platform.h"

namespace quillby {

class DownPanelManager;
class LevelScneShopManager;
class PanelCookie;

/// "PanelCookie", hidden until `CookiePanelShow`.
Ref<PanelCookie> buildMissionsPanel(Object& root, LevelScneShopManager& shop,
                                    Ref<DownPanelManager> bottomBar);

}  // namespace quillby
