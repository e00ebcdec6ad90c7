#pragma once

// The panels and walls that give a board its shape. No hit ever removes one of the panels.

#include "engine/kinds/panel_definition.h"
#include "engine/kinds/sub_panel_definition.h"

namespace quillby {

/// The plain cell, and the bottom layer of every stack.
class BasicPanel : public RuledPanel {
 public:
  using RuledPanel::RuledPanel;
  bool gotHit(BoardPanel& /*bp*/) override { return false; }
};

/// A solid block that pieces slide round.
class BlockPanel : public RuledPanel {
 public:
  BlockPanel();
  bool gotHit(BoardPanel& /*bp*/) override { return false; }
};

/// A hole that acts as a block.
class EmptyNoFallingPanel : public RuledPanel {
 public:
  EmptyNoFallingPanel();
  bool gotHit(BoardPanel& /*bp*/) override { return false; }
};

/// A hole, which lets a piece through while a cell beyond it waits for one.
class EmptyPanel : public RuledPanel {
 public:
  EmptyPanel();
  bool gotHit(BoardPanel& /*bp*/) override { return false; }
  bool allowsGravity(BoardPanel& bp) override;
};

/// An edge without a wall.
class BlankSubPanel : public SubPanelDefinition {
 public:
  bool allowsGravity(SubBoardPanel& /*sbp*/) override { return true; }
  bool isMatchable(SubBoardPanel& /*sbp*/) override { return true; }
  bool isSwitchable(SubBoardPanel& /*sbp*/) override { return true; }
  bool isSolid(SubBoardPanel& /*sbp*/) override { return false; }
  void playAudioVisuals(SubBoardPanel& /*sbp*/) override {}
};

/// A wall that stops falls and swaps but not lines, and never breaks.
class WallSubPanel : public SubPanelDefinition {
 public:
  bool gotHit(SubBoardPanel& /*sbp*/) override { return false; }
  bool allowsGravity(SubBoardPanel& /*sbp*/) override { return false; }
  bool isMatchable(SubBoardPanel& /*sbp*/) override { return true; }
  bool isSwitchable(SubBoardPanel& /*sbp*/) override { return false; }
  bool isSolid(SubBoardPanel& /*sbp*/) override { return true; }
  void playAudioVisuals(SubBoardPanel& /*sbp*/) override {}
};

}  // namespace quillby
