/*
 * Walks outward from a cell along an axis and collects the neighbours of one colour. The start
 * cell is never in the list, and its own colour is not looked at.
 */
#include "engine/driver/line_walk.h"

namespace quillby {
namespace {

template <class Visit>
void walk(Board& from, int slot, BoardDirection direction, Visit visit) {
  // Stops at the first cell that does not fit, testing each against the side it is entered from.
  for (Board* cell = from.boardEnumToReference(direction);
       cell != nullptr && cell->isFilled() && cell->piece()->slotNum == slot &&
       !cell->holds(piece_type::kPopOff) &&
       cell->canBeMatched(cell->getSubPanelFrom(opposite(direction)));
       cell = cell->boardEnumToReference(direction)) {
    visit(cell);
  }
}

}  // namespace

std::span<const Axis> axesOf(BoardType type) {
  // Static, so the returned span stays valid.
  static constexpr std::array kSquare{kColumn, kRow};
  static constexpr std::array kHexagon{kColumn, kFallingSlant, kRisingSlant};
  if (type == BoardType::Hexagon) {
    return kHexagon;
  }
  return kSquare;
}

std::vector<Board*> lineFrom(Board& from, int slot, Axis axis, BoardDirection except) {
  const auto walkAxis = [&](auto visit) {
    for (const BoardDirection direction : axis) {
      if (direction != except) {
        walk(from, slot, direction, visit);
      }
    }
  };
  // Nearly every walk finds no line, so the cells are counted before a list is made.
  int count = 0;
  walkAxis([&count](Board*) { ++count; });
  std::vector<Board*> line;
  // Two others and the start cell make three; a single neighbour gives an empty list.
  if (count >= 2) {
    walkAxis([&line](Board* cell) { line.push_back(cell); });
  }
  return line;
}

}  // namespace quillby
