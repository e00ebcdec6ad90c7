#include "engine/kinds/normal_piece.h"

#include <numeric>
#include <span>

#include "data/weighted_draw.h"
#include "engine/game_manager.h"

namespace quillby {
namespace {

constexpr float kSauceAppearSeconds = 0.1f;
constexpr int kRunawayCombo = 20;

}  // namespace

bool NormalPiece::matchConditions(int xPos, int yPos, const MatchLines& lines) {
  if (lines.countWith(2) == 0) {
    return false;
  }
  Board& origin = gm().board(xPos, yPos);
  const bool isStrawberry = origin.piece()->slotNum == colour_slot::kStrawberry;
  origin.destroyBox(0);
  if (isStrawberry && !origin.isFilled()) {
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

int NormalPiece::skinToUseDuringSpawn(int /*x*/, int /*y*/) {
  // Hexagons line up three ways, so with few colours a cascade would feed itself for ever.
  if (gm().isHexagon() && gm().currentCombo > kRunawayCombo) {
    return Random::game().range(0, colour_slot::kOrdinaryCount);
  }
  const std::span inPlay(weights.data(),
                         std::min(weights.size(), static_cast<std::size_t>(gm().NumOfActiveType)));
  return std::reduce(inPlay.begin(), inPlay.end()) == 0 ? gm().evenType() : drawWeighted(inPlay);
}

}  // namespace quillby
