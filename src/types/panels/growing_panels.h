#pragma once

#include "types/panels/obstacle_panel.h"

namespace quillby {

/// The base of the layers from which something grows. They are solid, and no hit harms them.
class SourcePanel : public RuledPanel {
 public:
  SourcePanel()
      : RuledPanel(
            {.allowsGravity = false, .isSwitchable = false, .isFillable = false, .isSolid = true}) {
  }
  bool gotHit(BoardPanel& /*bp*/) override { return false; }
};

/// Sows grassland round itself.
class OctopusPanel : public SourcePanel {
 public:
  void onPanelCreate(BoardPanel& bp) override;
};

/// A vine grows up from it.
class FlowerpotPanel : public SourcePanel {
 public:
  void onPanelCreate(BoardPanel& bp) override;
};

/// One cell of a vine. A hit anywhere on the vine cuts off its top two cells.
class FlowerPanel : public BrittlePanel {
 public:
  FlowerPanel() : BrittlePanel(&AudioPlayer::rockPanelHitFx, animType::ROCKHIT) {}
  bool gotHit(BoardPanel& bp) override;
  void onPanelCreate(BoardPanel& bp) override;

 private:
  /// False if the cell has no vine.
  static bool cut(BoardPanel& vine);
};

}  // namespace quillby
