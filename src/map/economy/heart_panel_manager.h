#pragma once

#include "platform/platform.h"

namespace quillby {

class LevelScneShopManager;

/// The panel that refills all hearts for coins.
class HeartPanelManager : public Component {
 public:
  Ref<Label> heart_num;
  Ref<LevelScneShopManager> levelScneScript;
  // The rest may be unset.
  Ref<Object> shildPanel;
  /// The flat map's scrolling, which rests while the panel is open.
  Ref<Component> GameMap;
  Ref<Label> topHeartLbl;

  void onEnable() override;
  void onDisable() override;

  void BuyButtonCallBack();
  void CloseMyself();
};

}  // namespace quillby
