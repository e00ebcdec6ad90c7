#pragma once

#include "platform/platform.h"

namespace quillby {

class LevelScneShopManager;
class PanelGift;

/// "PanelGift", hidden. It presents one of the shop's packages and leads to the shop.
Ref<PanelGift> buildGiftPanel(Object& root, LevelScneShopManager& shop);

}  // namespace quillby
