/*
 * Takes a plain coloured piece from its colour draw to its collection. New pieces get a colour
 * from the level's weights, or a calm one while a cascade runs away. A line of three destroys the
 * origin here, and the destruction callbacks pass the piece to collectColour for the goals.
 */
#include "engine/kinds/normal_piece.h"

#include <numeric>
#include <span>

#include "data/weighted_draw.h"
#include "engine/game_manager.h"

namespace quillby {
namespace {

constexpr float kSauceAppearSeconds = 0.1f;

}  // namespace

bool NormalPiece::matchConditions(int xPos, int yPos, const MatchLines& lines) {
  // The lists leave out the origin, so two cells in one of them make a line of three.
  if (lines.countWith(2) == 0) {
    return false;
  }
  Board& origin = gm().board(xPos, yPos);
  // Read before the hit, after which the cell may no longer hold this piece.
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
  // Six weights with four active types give the first four; a list shorter than the active types
  // is used whole.
  return {weights.data(), std::min(weights.size(), static_cast<std::size_t>(gm().NumOfActiveType))};
}

int NormalPiece::skinToUseDuringSpawn(int x, int y) {
  if (gm().isRunaway()) {
    return gm().calmColour({x, y}, colourChances());
  }
  const std::span weighted = inPlay();
  return std::reduce(weighted.begin(), weighted.end()) == 0 ? gm().evenType()
                                                            : drawWeighted(weighted);
}

std::vector<int> NormalPiece::colourChances() const {
  const std::span weighted = inPlay();
  std::vector<int> chances(weighted.begin(), weighted.end());
  if (std::reduce(chances.begin(), chances.end()) == 0) {
    chances.assign(gm().evenColourCount(), 1);
  }
  return chances;
}

std::optional<int> NormalPiece::drawColourAmong(const std::function<bool(int slot)>& allowed) {
  std::vector<int> chances = colourChances();
  for (int slot = 0; std::cmp_less(slot, chances.size()); ++slot) {
    if (chances[slot] > 0 && !allowed(slot)) {
      chances[slot] = 0;
    }
  }
  // Chances of 3, 0, 2 with slot 2 refused become 3, 0, 0, which draws slot 0; with slot 0 refused
  // too, the sum is 0.
  if (std::reduce(chances.begin(), chances.end()) <= 0) {
    return std::nullopt;
  }
  return drawWeighted(chances);
}

}  // namespace quillby
