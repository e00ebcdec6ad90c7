#pragma once

// The layers that a level can ask the player to clear. Each is counted by the hit that removes it,
// whatever lies under it.

#include "types/panels/obstacle_panel.h"

namespace quillby {

/// Butter under the pieces, which wears off as pieces are destroyed on it.
class ShadedPanel : public RuledPanel {
 public:
  bool gotHit(BoardPanel& bp) override;
  void onPanelCreate(BoardPanel& bp) override;
  void playAudioVisuals(BoardPanel& bp) override;
};

/// Grassland, which spreads after every move in which none of it was hit.
class ChocolatePanel : public BrittlePanel {
 public:
  ChocolatePanel() : BrittlePanel(&AudioPlayer::chocolatePanelHitFx, animType::WEIHUAPOSUI) {}
  bool gotHit(BoardPanel& bp) override;
  void onPanelCreate(BoardPanel& bp) override;
};

/// A mushroom, which grows with each hit until it is picked.
class ChristmasTreePanel : public BrittlePanel {
 public:
  using PanelDefinition::splashDamage;

  ChristmasTreePanel() : BrittlePanel(&AudioPlayer::rockPanelHitFx, animType::ROCKHIT) {}
  bool gotHit(BoardPanel& bp) override;
  bool splashDamage(BoardPanel& bp) override;
};

/// A jelly that any hit breaks, but of the matches beside it only one of its own colour. Its
/// durability is that colour's slot plus one.
class ColorJellyPanel : public ObstaclePanel {
 public:
  using PanelDefinition::splashDamage;

  ColorJellyPanel() : ObstaclePanel(&AudioPlayer::rockPanelHitFx, animType::ROCKHIT) {}
  bool gotHit(BoardPanel& bp) override;
  bool splashDamage(BoardPanel& bp, Board& bd) override;
  void onPanelCreate(BoardPanel& bp) override;
};

}  // namespace quillby
