#pragma once

#include "data/audio_player.h"
#include "data/custom_animations.h"
#include "engine/kinds/panel_definition.h"

namespace quillby {

/// Nothing enters, leaves or happens in the cell, and pieces slide round it.
inline constexpr PanelRules kBlocker{.allowsGravity = false,
                                     .isMatchable = false,
                                     .isSwitchable = false,
                                     .isDestructible = false,
                                     .isStealable = false,
                                     .isFillable = false,
                                     .isSolid = true};

/// The base of the layers that stand in the player's way, and answer a hit with a sound and an
/// effect.
class ObstaclePanel : public RuledPanel {
 public:
  void playAudioVisuals(BoardPanel& bp) override;

 protected:
  using Sound = AudioPlayer::customAudio AudioPlayer::*;

  ObstaclePanel(Sound sound, animType effect, PanelRules rules = kBlocker)
      : RuledPanel(rules), sound_(sound), effect_(effect) {}

 private:
  Sound sound_;
  animType effect_;
};

/// An obstacle that a match beside it wears down just as a hit does.
class BrittlePanel : public ObstaclePanel {
 public:
  using PanelDefinition::splashDamage;
  bool splashDamage(BoardPanel& bp) override { return gotHit(bp); }

 protected:
  using ObstaclePanel::ObstaclePanel;
};

}  // namespace quillby
