#pragma once

#include "platform/platform.h"

namespace quillby {

class SubBoardPanel;

/// A kind of wall between two cells: its settings and its behaviour.
class SubPanelDefinition : public Component {
 public:
  bool hasNoSkin = false;
  int defaultStrength = 0;
  /// By durability, from 1. A skin stands upright.
  std::vector<Template> skin;

  /// Whether the hit counted. This one plays the effects and takes one durability.
  virtual bool gotHit(SubBoardPanel& sbp);
  virtual void onGameStart(SubBoardPanel& /*sbp*/) {}
  virtual void onPanelCreate(SubBoardPanel& /*sbp*/) {}
  virtual void onPanelDestroy(SubBoardPanel& /*sbp*/) {}
  virtual void onPlayerMove(SubBoardPanel& /*sbp*/) {}
  virtual void onBoardStabilize(SubBoardPanel& /*sbp*/) {}

  virtual bool allowsGravity(SubBoardPanel& sbp) = 0;
  virtual bool isMatchable(SubBoardPanel& sbp) = 0;
  virtual bool isSwitchable(SubBoardPanel& sbp) = 0;
  virtual bool isSolid(SubBoardPanel& sbp) = 0;
  virtual void playAudioVisuals(SubBoardPanel& sbp) = 0;
};

}  // namespace quillby
