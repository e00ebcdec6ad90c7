#pragma once

// The layers that change where pieces go. No hit harms them.

#include "data/level/cell.h"
#include "engine/kinds/panel_definition.h"

namespace quillby {

class GamePiece;

class TransportPanel : public RuledPanel {
 public:
  using RuledPanel::RuledPanel;
  bool gotHit(BoardPanel& /*bp*/) override { return false; }
};

/// The pictures of a belt; the level moves what is on it.
class ConveyorLeftPanel : public TransportPanel {};
class ConveyorRightPanel : public TransportPanel {};

/// The base of the two kinds of entrance. Gravity asks every cell whether it lets pieces in, and an
/// entrance takes that moment to pass its piece to its exit.
class PortalEntrance : public TransportPanel {
 public:
  void onPanelCreate(BoardPanel& bp) override;
  /// Pairs each entrance with the first exit that suits it.
  void syncPortals();
  /// The place to which a piece falls from this cell.
  static Cell getExitPath(const Board& cell);

 protected:
  using TransportPanel::TransportPanel;

  virtual bool leadsTo(const BoardPanel& entrance, const BoardPanel& exit) const = 0;
  /// Null unless the entrance has an exit from which a piece can fall on.
  [[nodiscard]] Board* exitOf(const BoardPanel& entrance) const;
  void teleport(Board& entrance, Board& exit);

  /// Finding out whether an exit wants a piece can lead back to its own entrance, which must not
  /// ask again. False in that case.
  bool ask(const BoardPanel& entrance, const std::function<bool()>& question);

 private:
  struct Link {
    BoardPanel* entrance;
    Board* exit = nullptr;
    bool asking = false;
    /// The pieces that have gone through since the player's move number `passedInMove`.
    std::vector<std::shared_ptr<GamePiece>> passed;
    int passedInMove = 0;
  };

  std::vector<Link> links_;
};

/// An entrance that fills its cell, and leads to the `PortalB` of the same durability.
class PortalA : public PortalEntrance {
 public:
  PortalA();
  bool allowsGravity(BoardPanel& bp) override;

 private:
  bool leadsTo(const BoardPanel& entrance, const BoardPanel& exit) const override;
};

/// An exit that fills its cell: pieces only come out of it.
class PortalB : public TransportPanel {
 public:
  PortalB();
  void onPanelCreate(BoardPanel& bp) override;
};

/// An entrance on the edge of an ordinary cell, which leads to the `PortalBB` of the same skin tag.
/// It also works under other layers.
class PortalAA : public PortalEntrance {
 public:
  bool allowsGravity(BoardPanel& bp) override;

 private:
  bool leadsTo(const BoardPanel& entrance, const BoardPanel& exit) const override;
};

/// An exit on the edge of an ordinary cell.
class PortalBB : public TransportPanel {
 public:
  void onPanelCreate(BoardPanel& bp) override;
};

}  // namespace quillby
