#pragma once

// Starting points for new kinds. No scene lists them.

#include "engine/kinds/panel_definition.h"
#include "engine/kinds/piece_definition.h"
#include "engine/kinds/sub_panel_definition.h"

namespace quillby {

/// A piece that takes no line and has no power.
class APieceTemplate : public PieceDefinition {
 public:
  bool matchConditions(int /*xPos*/, int /*yPos*/, const MatchLines& /*lines*/) override {
    return false;
  }
};

/// A panel that hinders nothing, and adds a hit of its own to the ordinary one.
class APanelTemplate : public RuledPanel {
 public:
  bool gotHit(BoardPanel& bp) override {
    PanelDefinition::gotHit(bp);
    return PanelDefinition::gotHit(bp);
  }
};

/// The base of a wall that hinders nothing.
class ASubPanelTemplate : public SubPanelDefinition {
 public:
  bool allowsGravity(SubBoardPanel& /*sbp*/) override { return true; }
  bool isMatchable(SubBoardPanel& /*sbp*/) override { return true; }
  bool isSwitchable(SubBoardPanel& /*sbp*/) override { return true; }
  bool isSolid(SubBoardPanel& /*sbp*/) override { return false; }
  void playAudioVisuals(SubBoardPanel& /*sbp*/) override {}

 protected:
  ASubPanelTemplate() = default;
};

}  // namespace quillby
