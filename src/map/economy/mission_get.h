#pragma once

#include "map/economy/prize.h"
#include "platform/platform.h"

namespace quillby {

/// The reward button of a mission's card.
class MissionGet : public Component {
 public:
  static const std::array<Prizes, GameData::kMissionCount> rewards;

  int MissionNum = 0;
  /// The check mark of a reward that has been taken.
  Ref<Object> DuiGou;
  Event<const Prizes&> paid;

  /// The mission is unlocked and its level has been passed.
  [[nodiscard]] bool isAccomplished() const;
  /// Shows the button while the reward is due, and the check mark once it is taken.
  void showState();
  void GetReward();
};

}  // namespace quillby
