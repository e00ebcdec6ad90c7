#pragma once

#include "map/economy/prize.h"
#include "platform/platform.h"

namespace quillby {

class AudioPlayer;
class DownPanelManager;

/// The panel of the star milestones, which pay one after another as the stars add up.
class PanelSnowMission : public Component {
 public:
  static constexpr const char* collectStr = "You will be rewarded by collecting";
  static constexpr const char* rewardStr = "Enjoy the reward for collecting";
  static constexpr const char* allDoneStr = "You have claimed every star reward!";

  Ref<Object> CollectBtn;
  Ref<Object> RewardBtn;
  /// The next reward, with the children "Sprite" and "Label".
  Ref<Object> SnowSprite;
  Ref<Label> textlbl;
  Ref<Label> num;
  Ref<Object> particleSnow;
  Ref<Object> particleSnow1;
  Ref<Object> shieldLayer;
  Ref<AudioPlayer> ap;
  Ref<DownPanelManager> downManage;
  Ref<Label> snowBarNumber;
  Ref<Slider> progress;
  /// What shows while a milestone is left, and what shows after the last.
  Ref<Object> nextMilestone;
  Ref<Object> allDone;
  Event<const Prizes&> paid;

  void onDisable() override;

  void SnowPanelShow();
  /// Fills the panel for the next milestone.
  void showSprite();
  void rewardBtnClick();
  void CLoseLayer();

 private:
  Routine HidePanel();
  Routine HidePanel1();
  void setShielded(bool shielded);
};

}  // namespace quillby
