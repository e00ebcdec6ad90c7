#include "engine/kinds/normal_piece.h"

#include <numeric>
#include <span>

#include "data/weighted_draw.h"
#include "engine/driver/line_walk.h"
#include "engine/game_manager.h"

namespace quillby {
namespace {

constexpr float kSauceAppearSeconds = 0.1f;
constexpr int kRunawayCombo = 20;

/// Where a piece that comes in at `entry` comes to rest, as far as can be told now.
Board& restingCell(Board& entry) {
  const GameManager& gm = *entry.gm;
  const int cellsToGo = gm.countBlockedUnfilled(entry.arrayRef.x, entry.arrayRef.y, false);
  Board* below =
      cellsToGo > 0 ? entry.getBoardFromDirection(gm.fallDirection(), cellsToGo) : nullptr;
  return below != nullptr ? *below : entry;
}

/// Whether a piece of colour `slot` on `at` would line up with the pieces about it, at rest or on
/// their way down.
bool linesUp(const Board& at, int slot) {
  const auto run = [slot](const Board& from, BoardDirection direction) {
    int count = 0;
    for (const Board* cell = from.boardEnumToReference(direction);
         cell != nullptr && cell->isFilled() && !cell->pd()->isSpecial &&
         cell->piece()->slotNum == slot;
         cell = cell->boardEnumToReference(direction)) {
      ++count;
    }
    return count;
  };
  return std::ranges::any_of(
      std::array{kColumn, kFallingSlant, kRisingSlant},
      [&](const Axis& axis) { return run(at, axis[0]) + run(at, axis[1]) >= 2; });
}

}  // namespace

bool NormalPiece::matchConditions(int xPos, int yPos, const MatchLines& lines) {
  if (lines.countWith(2) == 0) {
    return false;
  }
  Board& origin = gm().board(xPos, yPos);
  const bool isStrawberry = origin.piece()->slotNum == colour_slot::kStrawberry;
  origin.destroyBox(0);
  if (isStrawberry && !origin.isFilled()) {
    // The match splashes from here only afterwards, when the sauce has taken the place.
    origin.splashColourJellies();
    origin.spawnNewAppear(this, kSauceAppearSeconds, colour_slot::kSauce);
    gm().unsettle();
  }
  return true;
}

void NormalPiece::onPieceDestroyed(GamePiece& gp) {
  gm().unsettle();
  collectColour(gp, 0.f);
}

void NormalPiece::onPieceDestroyed_sign(GamePiece& gp) {
  gm().unsettle();
  collectColour(gp, std::nullopt);
}

void NormalPiece::onPieceDestroyed(GamePiece& gp, float waittime) {
  collectColour(gp, waittime);
}

PieceDefinition* NormalPiece::chanceToSpawnThis(int /*x*/, int /*y*/) {
  return weightedSpawn && gm().gameState != GameState::GameFinalizing ? this : nullptr;
}

std::span<const int> NormalPiece::inPlay() const {
  return {weights.data(), std::min(weights.size(), static_cast<std::size_t>(gm().NumOfActiveType))};
}

int NormalPiece::skinToUseDuringSpawn(int x, int y) {
  // Hexagons line up three ways, so with few colours a cascade would feed itself for ever. A long
  // one is stopped with a colour that lines up with nothing where the piece will rest.
  if (gm().isHexagon() && gm().currentCombo > kRunawayCombo) {
    if (Board* entry = gm().findBoard(x, y)) {
      const Board& rest = restingCell(*entry);
      if (const auto calm = drawColourAmong([&rest](int slot) { return !linesUp(rest, slot); })) {
        return *calm;
      }
    }
  }
  const std::span weighted = inPlay();
  return std::reduce(weighted.begin(), weighted.end()) == 0 ? gm().evenType()
                                                            : drawWeighted(weighted);
}

std::optional<int> NormalPiece::drawColourAmong(const std::function<bool(int slot)>& allowed) {
  const std::span weighted = inPlay();
  std::vector<int> chances(weighted.begin(), weighted.end());
  if (std::reduce(chances.begin(), chances.end()) == 0) {
    chances.assign(gm().evenColourCount(), 1);
  }
  for (int slot = 0; std::cmp_less(slot, chances.size()); ++slot) {
    if (chances[slot] > 0 && !allowed(slot)) {
      chances[slot] = 0;
    }
  }
  if (std::reduce(chances.begin(), chances.end()) <= 0) {
    return std::nullopt;
  }
  return drawWeighted(chances);
}

}  // namespace quillby
