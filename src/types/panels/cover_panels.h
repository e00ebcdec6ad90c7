#pragma once

#include "types/panels/obstacle_panel.h"

namespace quillby {

/// A stone, which fills its cell.
class JellyPanel : public BrittlePanel {
 public:
  JellyPanel() : BrittlePanel(&AudioPlayer::icePanelHitFx, animType::SHITOUPOSUI) {}
};

/// An ice block, which fills its cell.
class RockPanel : public BrittlePanel {
 public:
  RockPanel() : BrittlePanel(&AudioPlayer::rockPanelHitFx, animType::BINGSANPOSUI) {}
};

/// A fence, which keeps the piece inside it out of play.
class FrostPanel : public BrittlePanel {
 public:
  FrostPanel() : BrittlePanel(&AudioPlayer::frostPanelHitFx, animType::ZHALAN) {}
  bool isFillable(BoardPanel& /*bp*/) override { return true; }
};

/// Ice over a piece, which can be matched but not moved. Only destroying the piece wears it down.
class LockedPanel : public ObstaclePanel {
 public:
  LockedPanel()
      : ObstaclePanel(&AudioPlayer::lockedPanelHitFx, animType::LOCKHIT,
                      {.isSwitchable = false, .isStealable = false, .isSolid = true}) {}
};

}  // namespace quillby
