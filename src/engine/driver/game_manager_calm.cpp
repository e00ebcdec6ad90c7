#include <numeric>

#include "data/weighted_draw.h"
#include "engine/driver/line_walk.h"
#include "engine/game_manager.h"

namespace quillby {
namespace {

/// Past this many matches in one cascade, it is calmed.
constexpr int kRunawayCombo = 20;

/// Whether the cell's piece would stand in a line of colour `slot`.
bool joinsLine(const Board* cell, int slot) {
  return cell != nullptr && cell->isFilled() && !cell->isMarked() && !cell->pd()->isSpecial &&
         !cell->holds(piece_type::kPopOff) && cell->piece()->slotNum == slot;
}

/// How many pieces a piece of colour `slot` on `at` would stand in lines with.
int linedUp(const GameManager& gm, const Board& at, int slot) {
  const auto run = [&](BoardDirection direction) {
    int count = 0;
    for (const Board* cell = at.boardEnumToReference(direction); joinsLine(cell, slot);
         cell = cell->boardEnumToReference(direction)) {
      ++count;
    }
    return count;
  };
  int pieces = 0;
  for (const Axis& axis : axesOf(gm.boardType)) {
    const int lined = run(axis[0]) + run(axis[1]);
    pieces += lined >= 2 ? lined : 0;
  }
  return pieces;
}

}  // namespace

bool GameManager::isRunaway() const {
  return currentCombo > kRunawayCombo;
}

int GameManager::calmColour(Cell at, std::vector<int> chances) const {
  const Board* cell = findBoard(at.x, at.y);
  if (cell == nullptr || std::reduce(chances.begin(), chances.end()) <= 0) {
    return drawWeighted(chances);
  }
  std::vector<int> lined(chances.size());
  int fewest = std::numeric_limits<int>::max();
  for (std::size_t slot = 0; slot < chances.size(); ++slot) {
    if (chances[slot] > 0) {
      lined[slot] = linedUp(*this, *cell, static_cast<int>(slot));
      fewest = std::min(fewest, lined[slot]);
    }
  }
  // Where every colour lines up, the pieces about the cell hold it so. Any colour may then be
  // drawn, lest the same line come back for ever: most break up that hold.
  for (std::size_t slot = 0; fewest == 0 && slot < chances.size(); ++slot) {
    if (lined[slot] > 0) {
      chances[slot] = 0;
    }
  }
  return drawWeighted(chances);
}

std::vector<int> GameManager::ranTypeChances() const {
  if (isRandomtype) {
    return typeWeight;
  }
  return std::vector<int>(static_cast<std::size_t>(evenColourCount()), 1);
}

}  // namespace quillby
