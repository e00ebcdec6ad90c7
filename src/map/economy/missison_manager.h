#pragma once

#include "platform/platform.h"

namespace quillby {

/// Fills the seven mission cards and sells their unlocks. One mission a day is unlocked free,
/// counted from the first start of the game.
class MissisonManager : public Component {
 public:
  /// Notes the present as the first start, unless one is known.
  static void noteFirstStart();

  Ref<Object> ShopPanel;
  /// The covers of locked missions, with the children "daoju 1" (for sale) and "daoju 2" (not yet).
  std::vector<Ref<Object>> MissionList;
  /// The cards, with the children "time", "ButtonReward" and "level".
  std::vector<Ref<Object>> CookieList;

  void onEnable() override { MissionDataInit(); }
  void onUpdate() override;

  void MissionDataInit();
  void BuyMission(const std::string& Mission_Num_str);

 private:
  void dressCard(int mission);
};

}  // namespace quillby
