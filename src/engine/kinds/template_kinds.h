#pragma once

// Starting points for new kinds. No scene lists them.

#include "engine/kinds/piece_definition.h"
#include "engine/kinds/structural_kinds.h"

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
class ASubPanelTemplate : public BlankSubPanel {
 protected:
  ASubPanelTemplate() = default;
};

}  // namespace quillby
