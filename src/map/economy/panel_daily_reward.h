#pragma once

#include "map/economy/prize.h"
#include "platform/platform.h"

namespace quillby {

class AudioPlayer;

/// The reward for coming back each day, which grows over a streak of seven.
class PanelDailyReward : public Component {
 public:
  static constexpr std::array<Prize, 7> kRewards{{{Prize::Coins, 500},
                                                  {Prize::ShuffleBooster, 1},
                                                  {Prize::CellBooster, 1},
                                                  {Prize::AreaBooster, 1},
                                                  {Prize::RowBooster, 1},
                                                  {Prize::ColumnBooster, 1},
                                                  {Prize::Coins, 2500}}};

  /// The daily gate, which the map runs before it shows the panel: restarts a streak that is
  /// complete or broken, and tells whether a reward is on offer.
  static bool runGate();
  static bool isReminderWanted();

  Ref<Object> rewardBtn;
  /// The parent of the tiles "1" to "7".
  Ref<Object> rewardSprite;
  Ref<Sprite> checkBox;
  Ref<Object> Notifi;
  std::string ckbNormal;
  std::string ckbCheck;
  Ref<Object> particleDailyReward;
  Ref<AudioPlayer> ap;
  Event<const Prizes&> paid;

  void onEnable() override;

  void Reward();
  void CLoseLayer();
  /// Switches the daily reminder on or off.
  void ReNotification();
};

}  // namespace quillby
