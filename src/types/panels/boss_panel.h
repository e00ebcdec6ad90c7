#pragma once

#include "types/panels/obstacle_panel.h"

namespace quillby {

/// A cell under the boss. All of them share one pool of blood, of which every hit and every match
/// beside one takes a point. Their durability is the phase: 3, 2 and 1 by thirds of the blood.
class BossPanel : public RuledPanel {
 public:
  using PanelDefinition::splashDamage;

  int current_blood = 0;
  /// Shown for every hit, and for every cell when the boss is beaten.
  Template BossEffect;
  Template BossDeadEffect;

  BossPanel() : RuledPanel(kBlocker) {}
  void onPanelCreate(BoardPanel& bp) override;
  bool gotHit(BoardPanel& bp) override;
  bool splashDamage(BoardPanel& bp) override { return gotHit(bp); }
  void playAudioVisuals(BoardPanel& bp) override;

 private:
  [[nodiscard]] int phase() const;
  void showPhase() const;
  void defeat() const;
};

}  // namespace quillby
