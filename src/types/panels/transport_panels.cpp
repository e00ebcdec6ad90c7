/*
 * Moves pieces from a portal's entrance to its exit. The entrance kind keeps a link for each
 * entrance cell, and syncPortals finds the exits by asking leadsTo. The moving itself happens
 * inside allowsGravity, so asking an entrance whether a piece may fall can also carry one through.
 * exitOf, ask and teleport serve both kinds of entrance; the last two need the entrance to be in a
 * link already.
 */
#include "types/panels/transport_panels.h"

#include "engine/game_manager.h"

namespace quillby {

void PortalEntrance::onPanelCreate(BoardPanel& bp) {
  if (std::ranges::find(links_, &bp, &Link::entrance) == links_.end()) {
    links_.push_back({&bp});
  }
  // Entrances and exits can be made in either order, so each new one matches all the links afresh.
  syncPortals();
}

void PortalEntrance::syncPortals() {
  for (Link& link : links_) {
    const auto exit = std::ranges::find_if(
        gm().cells(), [&](const Board* cell) { return leadsTo(*link.entrance, cell->panel); });
    // The first cell that fits wins; with none the link stays without an exit.
    link.exit = exit != gm().cells().end() ? *exit : nullptr;
  }
}

Cell PortalEntrance::getExitPath(const Board& cell) {
  const auto [x, y] = cell.arrayRef;
  switch (gm().currentGravity) {
    case Gravity::UP:
      return {x, y + 1};
    case Gravity::LEFT:
      return {x - 1, y};
    case Gravity::RIGHT:
      return {x + 1, y};
    case Gravity::DOWN:
      break;
  }
  // The next cell in the direction of fall: from {3, 4} under downward gravity it is {3, 3}.
  return {x, y - 1};
}

Board* PortalEntrance::exitOf(const BoardPanel& entrance) const {
  const auto link = std::ranges::find(links_, &entrance, &Link::entrance);
  Board* exit = link != links_.end() ? link->exit : nullptr;
  // An exit at the edge, with no cell beyond it for pieces to fall to, counts as no exit. In row 0
  // under downward gravity the path would lead to row -1.
  return exit != nullptr && gm().contains(getExitPath(*exit)) ? exit : nullptr;
}

bool PortalEntrance::ask(const BoardPanel& entrance, const std::function<bool()>& question) {
  bool& asking = std::ranges::find(links_, &entrance, &Link::entrance)->asking;
  // The question can lead back to this same entrance when portals form a loop. The inner call then
  // gets false, which ends the recursion.
  if (std::exchange(asking, true)) {
    return false;
  }
  const bool answer = question();
  asking = false;
  return answer;
}

void PortalEntrance::teleport(Board& entrance, Board& exit) {
  Link& link = *std::ranges::find(links_, &entrance.panel, &Link::entrance);
  // The list of pieces that went through holds for one move. The exchange stores the present move
  // count and returns the old one, so the first passage after a change clears the list.
  if (std::exchange(link.passedInMove, gm().moves) != gm().moves) {
    link.passed.clear();
  }
  // A piece that comes round again would circle for ever, so it waits for the next move.
  if (std::ranges::count(link.passed, entrance.piece()) > 0) {
    return;
  }
  link.passed.push_back(entrance.piece());

  if (exit.piece()) {
    // An exit can count as not filled and still hold a piece, which has to go before the new one
    // takes its place.
    exit.piece()->removePiece();
  }
  exit.setPiece(entrance.piece());
  entrance.setPiece(nullptr);
  exit.snapView();
  // This takes over from the landing bounce, which would pull the view back to the entrance.
  exit.applyTweening(0);
  exit.isFalling = false;
  gm().unsettle();
  const Cell next = getExitPath(exit);
  // The piece goes on falling from the exit, so the drop is started at the cell after it.
  gm().dropPieces(next.x, next.y);
}

PortalA::PortalA()
    : PortalEntrance({.isMatchable = false,
                      .isSwitchable = false,
                      .isStealable = false,
                      .isFillable = false,
                      .isSolid = true}) {}

bool PortalA::leadsTo(const BoardPanel& entrance, const BoardPanel& exit) const {
  const PanelInfo* layer = entrance.findLayer(typeNumber);
  // The durability numbers the pair: an entrance layer with 2 leads to an exit with 2. It is read
  // from the layer, as another may lie over the entrance.
  return layer != nullptr && exit.is(panel_type::kPortalB) &&
         exit.durability() == layer->durability;
}

bool PortalA::allowsGravity(BoardPanel& bp) {
  Board* exit = exitOf(bp);
  // The link may be older than the cell's present state, so the exit is checked again.
  if (exit == nullptr || !exit->panel.is(panel_type::kPortalB)) {
    return false;
  }
  Board& entrance = *bp.master;
  // Only a piece at rest in the entrance is sent, and only into a free exit.
  if (entrance.isFilled() && !entrance.isFalling && !exit->isFilled()) {
    teleport(entrance, *exit);
  }
  return ask(bp, [exit] {
    // Asked after the teleport, which may just have filled the exit; the entrance takes more while
    // there is room beyond.
    return gm().countUnfilled(exit->arrayRef.x, exit->arrayRef.y, true) > 0 && !exit->isFilled();
  });
}

PortalB::PortalB()
    : TransportPanel({.allowsGravity = false,
                      .isMatchable = false,
                      .isSwitchable = false,
                      .isFillable = false}) {}

void PortalB::onPanelCreate(BoardPanel& /*bp*/) {
  gm().panelKind<PortalA>()->syncPortals();
}

bool PortalAA::leadsTo(const BoardPanel& entrance, const BoardPanel& exit) const {
  // Here the skin tag makes the pair, and the exit may lie under other layers.
  return exit.findLayer(panel_type::kPortalBB) != nullptr && exit.skinTag == entrance.skinTag;
}

bool PortalAA::allowsGravity(BoardPanel& bp) {
  Board* exit = exitOf(bp);
  if (exit == nullptr) {
    // Without an exit the cell lets pieces fall as plain ground does.
    return true;
  }
  // Another layer may answer for the cell, and its refusal holds. The comparison with this keeps
  // the call from recursing into itself without end.
  if (bp.pnd() != this && !bp.pnd()->allowsGravity(bp)) {
    return false;
  }
  Board& entrance = *bp.master;
  if (entrance.allowGravity() && !exit->isFilled() &&
      ask(bp, [exit] { return exit->replacementNeeded(); }) && entrance.isFilled()) {
    // Whether or not a piece went through, gravity stays allowed, so pieces can also fall past
    // this entrance.
    teleport(entrance, *exit);
  }
  return true;
}

void PortalBB::onPanelCreate(BoardPanel& /*bp*/) {
  gm().panelKind<PortalAA>()->syncPortals();
}

}  // namespace quillby
