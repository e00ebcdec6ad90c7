#pragma once

#include "platform/platform.h"

namespace quillby {

class Board;
class BoardPanel;
class GameManager;

/// A kind of panel layer: its settings and its behaviour. A cell's stack asks the kind of its top
/// layer.
class PanelDefinition : public Component {
 public:
  /// The kind's place in the driver's table, one of `panel_type`.
  int typeNumber = -1;
  /// Drawn over the piece instead of under it.
  bool isInFront = false;
  /// A cell under this layer holds a piece.
  bool hasStartingPiece = true;
  /// The board's background shows under it.
  bool hasDefaultPanel = true;
  bool showSkinUnderMultiPanels = true;
  bool hasNoSkin = false;
  int defaultStrength = 1;
  /// By durability, from 1.
  std::vector<Template> skin;

  static GameManager& gm();

  /// Whether the hit counted. This one plays the effects and takes one durability.
  virtual bool gotHit(BoardPanel& bp);
  virtual void onGameStart(Board& /*board*/) {}
  /// A layer of this kind has become the top one.
  virtual void onPanelCreate(BoardPanel& /*bp*/) {}
  /// The layer is being replaced. One that is worn off other layers does not get this call.
  virtual void onPanelDestroy(BoardPanel& /*bp*/) {}
  virtual void onPanelClicked(BoardPanel& /*bp*/) {}
  virtual void onPlayerMove(BoardPanel& /*bp*/) {}
  virtual void onBoardStabilize(BoardPanel& /*bp*/) {}
  /// Whether the splash of a match beside the cell counted. `bd` is the matched cell.
  virtual bool splashDamage(BoardPanel& /*bp*/) { return false; }
  virtual bool splashDamage(BoardPanel& /*bp*/, Board& /*bd*/) { return false; }

  /// Pieces may fall into the cell.
  virtual bool allowsGravity(BoardPanel& bp) = 0;
  virtual bool isMatchable(BoardPanel& bp) = 0;
  virtual bool isSwitchable(BoardPanel& bp) = 0;
  virtual bool isDestructible(BoardPanel& bp) = 0;
  /// Gravity may take the cell's piece away.
  virtual bool isStealable(BoardPanel& bp) = 0;
  virtual bool isFillable(BoardPanel& bp) = 0;
  /// Pieces slide round the cell.
  virtual bool isSolid(BoardPanel& bp) = 0;
  virtual void playAudioVisuals(BoardPanel& bp) = 0;
};

/// The answers of a panel kind to the seven questions; the defaults are the plain cell's.
struct PanelRules {
  bool allowsGravity = true;
  bool isMatchable = true;
  bool isSwitchable = true;
  bool isDestructible = true;
  bool isStealable = true;
  bool isFillable = true;
  bool isSolid = false;
};

/// A panel kind whose answers are fixed, and whose hits are silent unless it says otherwise.
class RuledPanel : public PanelDefinition {
 public:
  explicit RuledPanel(PanelRules rules = {}) : rules_(rules) {}

  bool allowsGravity(BoardPanel& /*bp*/) override { return rules_.allowsGravity; }
  bool isMatchable(BoardPanel& /*bp*/) override { return rules_.isMatchable; }
  bool isSwitchable(BoardPanel& /*bp*/) override { return rules_.isSwitchable; }
  bool isDestructible(BoardPanel& /*bp*/) override { return rules_.isDestructible; }
  bool isStealable(BoardPanel& /*bp*/) override { return rules_.isStealable; }
  bool isFillable(BoardPanel& /*bp*/) override { return rules_.isFillable; }
  bool isSolid(BoardPanel& /*bp*/) override { return rules_.isSolid; }
  void playAudioVisuals(BoardPanel& /*bp*/) override {}

 private:
  PanelRules rules_;
};

}  // namespace quillby
