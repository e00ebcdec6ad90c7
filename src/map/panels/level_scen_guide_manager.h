#pragma once

#include "platform/platform.h"

namespace quillby {

class DownPanelManager;

/// The hints that introduce the lucky spin, the star milestones and the daily missions, once each.
/// A hint stays until the player opens one of the three panels.
class LevelScenGuideManager : public Component {
 public:
  static constexpr int kNone = -1;
  static constexpr int kSpin = 0;
  static constexpr int kStars = 1;
  static constexpr int kMissions = 2;

  /// The hint that belongs to the selected level and has not been seen yet.
  static int dueHint();

  Ref<Label> label;
  /// Its badge tells of the free spin that comes with the first hint.
  Ref<DownPanelManager> bottomBar;
  int current_tag = kNone;

  void onStart() override;
  void onDestroy() override;
  void TrigerGuideLayer();
  void closeGuideLayer();

 private:
  Routine levelGuideUpdate();
};

}  // namespace quillby
