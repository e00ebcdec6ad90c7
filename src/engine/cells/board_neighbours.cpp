/*
 * Links the cells of a square or hexagonal board to their neighbours and to the walls on their
 * edges. initNeighbourReferences() stores the links, and the direction walks and look-ups then
 * follow them. The walls live in tables reached through the game manager, and
 * syncSubPanelReference() enters the cell in them as a master. A direction's number doubles as an
 * index into kLinks and kOpposites, so both tables and BoardDirection must keep one order.
 */
#include "engine/game_manager.h"

namespace quillby {
namespace {

using enum BoardDirection;

constexpr std::array kLinks{&Board::top,     &Board::bottom,      &Board::left,
                            &Board::right,   &Board::bottomRight, &Board::bottomLeft,
                            &Board::topLeft, &Board::topRight};

/// An edge of a cell, and which of its wall's two masters the cell is.
struct Edge {
  BoardDirection side;
  SubPanelType lie;
  std::size_t master;
};

// The two edges that share a wall have the same lie but different masters: the Top edge of a cell
// and the Bottom edge of the cell above are both Horizontal, with masters 0 and 1.
constexpr std::array<Edge, 8> kEdges{{{Top, SubPanelType::Horizontal, 0},
                                      {Bottom, SubPanelType::Horizontal, 1},
                                      {Left, SubPanelType::Vertical, 1},
                                      {Right, SubPanelType::Vertical, 0},
                                      {TopLeft, SubPanelType::TLBR, 1},
                                      {BottomRight, SubPanelType::TLBR, 0},
                                      {TopRight, SubPanelType::TRBL, 0},
                                      {BottomLeft, SubPanelType::TRBL, 1}}};

}  // namespace

BoardDirection opposite(BoardDirection direction) {
  constexpr std::array kOpposites{Bottom,   Top,         Right,      Left, TopLeft,
                                  TopRight, BottomRight, BottomLeft, Null};
  return kOpposites.at(static_cast<std::size_t>(direction));
}

void Board::initNeighbourReferences() {
  const auto [x, y] = arrayRef;
  const bool hexagon = gm->isHexagon();
  // Even columns of hexagons stand half a cell higher than odd ones.
  const int below = hexagon && x % 2 == 0 ? y : y - 1;
  // On hexagons, cell (2, 3) has its side neighbours in rows 3 and 4, while cell (3, 3) has them
  // in rows 2 and 3.
  const int above = hexagon ? below + 1 : y + 1;
  top = gm->findBoard(x, y + 1);
  bottom = gm->findBoard(x, y - 1);
  left = hexagon ? nullptr : gm->findBoard(x - 1, y);
  right = hexagon ? nullptr : gm->findBoard(x + 1, y);
  bottomRight = gm->findBoard(x + 1, below);
  bottomLeft = gm->findBoard(x - 1, below);
  topRight = gm->findBoard(x + 1, above);
  topLeft = gm->findBoard(x - 1, above);

  allNeighbourBoards = hexagon
                           ? std::vector{top, bottom, bottomRight, bottomLeft, topRight, topLeft}
                           : std::vector{top, bottom, right, left};
  std::erase(allNeighbourBoards, nullptr);
}

void Board::syncSubPanelReference() {
  allSubPanels.clear();
  for (const Edge& edge : kEdges) {
    // Diagonal edges on squares, and Left and Right on hexagons, have no wall and give null.
    if (SubBoardPanel* wall = getSubPanelFrom(edge.side)) {
      wall->masters.at(edge.master) = this;
      wall->spt = edge.lie;
      allSubPanels.push_back(wall);
    }
  }
}

Board* Board::boardEnumToReference(BoardDirection bd) const {
  return bd == Null ? nullptr : this->*kLinks.at(static_cast<std::size_t>(bd));
}

BoardDirection Board::neighbourBoardToEnum(const Board* bRef) const {
  // For a cell that is no neighbour the search ends at index 8, which is Null. bRef itself must
  // not be null, or it matches the first missing link.
  const auto* link = std::ranges::find_if(kLinks, [&](auto each) { return this->*each == bRef; });
  return static_cast<BoardDirection>(link - kLinks.begin());
}

Board* Board::getBoardFromDirection(BoardDirection bd, int distance) const {
  Board* cell = boardEnumToReference(bd);
  // Goes link by link, since the row change along a hexagon's diagonal depends on the column it
  // starts from.
  for (int step = 1; step < distance && cell != nullptr; ++step) {
    cell = cell->boardEnumToReference(bd);
  }
  return cell;
}

std::vector<Board*> Board::getAllBoardInDirection(BoardDirection bd) const {
  std::vector<Board*> cells;
  for (Board* cell = boardEnumToReference(bd); cell != nullptr;
       cell = cell->boardEnumToReference(bd)) {
    cells.push_back(cell);
  }
  return cells;
}

SubBoardPanel* Board::getSubPanelFrom(BoardDirection bd) const {
  const auto [x, y] = arrayRef;
  if (bd == Top || bd == Bottom) {
    return &gm->subPanelV(x, bd == Top ? y + 1 : y);
  }
  if (!gm->isHexagon()) {
    return bd == Left || bd == Right ? &gm->subPanelH(bd == Right ? x + 1 : x, y) : nullptr;
  }
  // Both cells must reach the same wall: TopRight of (2, 3) is subPanelH(3, 4, 0), and so is
  // BottomLeft of its neighbour (3, 4).
  const int rightRow = x % 2 == 0 ? y + 1 : y;
  switch (bd) {
    case TopLeft:
      return &gm->subPanelH(x, y + 1, 1);
    case BottomLeft:
      return &gm->subPanelH(x, y, 0);
    case TopRight:
      return &gm->subPanelH(x + 1, rightRow, 0);
    case BottomRight:
      return &gm->subPanelH(x + 1, rightRow, 1);
    default:
      return nullptr;
  }
}

SubBoardPanel* Board::getSubPanelBetween(const Board* neighbour) const {
  return getSubPanelFrom(neighbourBoardToEnum(neighbour));
}

}  // namespace quillby
