#pragma once

#include "platform/platform.h"

namespace quillby {

class AdsControl;
class LevelScneShopManager;
class PanelManager;

/// The promotion popup "PanelPetAds" with the pets' pages and the lottery that it leads to. The
/// start panel must have been built.
void buildMapPets(Object& root, PanelManager& panels, LevelScneShopManager& shop,
                  AdsControl& videoOffer);

}  // namespace quillby
