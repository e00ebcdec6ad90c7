#include <numeric>
#include <ranges>

#include "data/weighted_draw.h"
#include "engine/driver/line_walk.h"
#include "engine/game_manager.h"

namespace quillby {
namespace {

/// Past this many matches in one cascade, it is calmed.
constexpr int kRunawayCombo = 20;
/// How far along a line a piece can bear on a line through another.
constexpr int kReach = 2;

/// The colours of a few cells' pieces to be, over those of the board.
using Pending = std::vector<std::pair<const Board*, int>>;

/// The colour of the piece on the cell that would stand in a line, or -1.
int lineColour(const Board* cell, const Pending& pending) {
  for (const auto& [at, slot] : pending) {
    if (at == cell) {
      return slot;
    }
  }
  const bool joins = cell->isFilled() && !cell->isMarked() && !cell->pd()->isSpecial &&
                     !cell->holds(piece_type::kPopOff);
  return joins ? cell->piece()->slotNum : -1;
}

/// How many pieces a piece of colour `slot` on `at` would stand in lines with.
int linedUp(const GameManager& gm, const Board& at, int slot, const Pending& pending = {}) {
  const auto run = [&](BoardDirection direction) {
    int count = 0;
    for (const Board* cell = at.boardEnumToReference(direction);
         cell != nullptr && lineColour(cell, pending) == slot;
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

/// The empty cells near `at`, along its lines, that wait for a piece of their own.
std::vector<const Board*> waitingNear(const GameManager& gm, const Board& at) {
  std::vector<const Board*> near;
  for (const Axis& axis : axesOf(gm.boardType)) {
    for (const BoardDirection direction : axis) {
      const Board* cell = &at;
      for (int step = 0; step < kReach && cell != nullptr; ++step) {
        cell = cell->boardEnumToReference(direction);
        if (cell != nullptr && !cell->isFilled() && !cell->panel.is(panel_type::kEmpty) &&
            cell->pnd()->hasStartingPiece) {
          near.push_back(cell);
        }
      }
    }
  }
  return near;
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
  // By colour: the pieces that it lines up with, then the cells near that it leaves no calm
  // colour, as they are filled one by one.
  const std::vector<const Board*> near = waitingNear(*this, *cell);
  std::vector<std::pair<int, int>> costs(chances.size());
  std::pair<int, int> least{std::numeric_limits<int>::max(), 0};
  for (std::size_t slot = 0; slot < chances.size(); ++slot) {
    if (chances[slot] <= 0) {
      continue;
    }
    const int colour = static_cast<int>(slot);
    const Pending supposed{{cell, colour}};
    const int cornered = static_cast<int>(std::ranges::count_if(near, [&](const Board* other) {
      return std::ranges::none_of(std::views::iota(0, std::ssize(chances)), [&](int theirs) {
        return chances[static_cast<std::size_t>(theirs)] > 0 &&
               linedUp(*this, *other, theirs, supposed) == 0;
      });
    }));
    costs[slot] = {linedUp(*this, *cell, colour), cornered};
    least = std::min(least, costs[slot]);
  }
  // Where every colour lines up, the pieces about the cell hold it so. Any colour may then be
  // drawn, lest the same line come back for ever: most break up that hold.
  for (std::size_t slot = 0; least.first == 0 && slot < chances.size(); ++slot) {
    if (costs[slot] != least) {
      chances[slot] = 0;
    }
  }
  return drawWeighted(chances);
}

int GameManager::openingColour(Board& at, int drawn,
                               const std::function<std::vector<int>()>& chances) const {
  // Pieces that appear in place stay where they are, and stand in lines while they still grow.
  const bool inPlace = newPieceMode == NewPieceMethod::Appear;
  const auto linesUp = [&](int slot) {
    return inPlace ? linedUp(*this, at, slot) > 0 : makesLine(at, slot);
  };
  // The ordinary draw stands wherever it lines up with nothing, so that a board that never lines up
  // as it fills gets the same pieces as ever.
  if (!opening_ || !linesUp(drawn)) {
    return drawn;
  }
  const std::vector<int> colours = chances();
  // A kind that draws no colour, such as the treasure, keeps what it has.
  if (std::reduce(colours.begin(), colours.end()) <= 0) {
    return drawn;
  }
  const int calm = calmColour(at.arrayRef, colours);
  return linesUp(calm) ? drawn : calm;
}

void GameManager::calmOpeningPiece(Board& cell) const {
  if (!opening_ || !cell.isFilled()) {
    return;
  }
  GamePiece& piece = *cell.piece();
  // Any kind that draws colours for its pieces, the countdown bomb as much as the ordinary piece.
  const std::vector<int> chances = piece.pd->colourChances();
  // Only a colour that drops in is drawn, and so may be drawn again: sauce stays sauce.
  if (piece.slotNum < 0 || piece.slotNum >= std::ssize(chances) || chances[piece.slotNum] <= 0) {
    return;
  }
  const int slot =
      openingColour(cell, piece.slotNum, [&piece] { return piece.pd->colourChances(); });
  if (slot != piece.slotNum) {
    piece.slotNum = slot;
    piece.dressMe();
  }
}

std::vector<int> GameManager::ranTypeChances() const {
  if (isRandomtype) {
    return typeWeight;
  }
  return std::vector<int>(static_cast<std::size_t>(evenColourCount()), 1);
}

}  // namespace quillby
