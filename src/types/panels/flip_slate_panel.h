#pragma once

#include "engine/kinds/panel_definition.h"

namespace quillby {

/// A cell that turns over on every third move. Face up it is plain ground; face down it is solid,
/// and hides whatever is on it. A skin tag of 0 starts it face up.
class FlipSlatePanel : public PanelDefinition {
 public:
  bool gotHit(BoardPanel& /*bp*/) override { return false; }
  void onPanelCreate(BoardPanel& bp) override;
  void playAudioVisuals(BoardPanel& /*bp*/) override {}

  bool allowsGravity(BoardPanel& bp) override { return isFaceUp(bp); }
  bool isMatchable(BoardPanel& bp) override { return isFaceUp(bp); }
  bool isSwitchable(BoardPanel& bp) override { return isFaceUp(bp); }
  bool isDestructible(BoardPanel& bp) override { return isFaceUp(bp); }
  bool isStealable(BoardPanel& bp) override { return isFaceUp(bp); }
  bool isFillable(BoardPanel& bp) override { return isFaceUp(bp); }
  bool isSolid(BoardPanel& bp) override { return !isFaceUp(bp); }

 private:
  static bool isFaceUp(const BoardPanel& bp);
};

/// On a slate's view. A cell gets new views whenever one of its layers changes; this makes each new
/// one the slate's animator, shows the slate's face and colour, and hides what lies face down.
class FlipSlateState : public Component {
 public:
  void onEnable() override { start(restore()); }

 private:
  Routine restore();
};

}  // namespace quillby
