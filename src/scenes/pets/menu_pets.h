#pragma once

#include "platform/platform.h"

namespace quillby {

class AdsControl;
class LevelScneShopManager;
class MainButton;

/// Fills the start menu's pet room, pets' pages and lottery page.
void buildMenuPets(MainButton& menu, LevelScneShopManager& shop, AdsControl& videoOffer);

}  // namespace quillby
