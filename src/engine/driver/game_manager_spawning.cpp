#include "engine/game_manager.h"
#include "goals/winning_conditions.h"

namespace quillby {
namespace {

constexpr int kMonsterRow = 1;
constexpr float kMonsterAppearSeconds = 0.1f;

}  // namespace

PieceDefinition* GameManager::claimingKind(Cell cell) const {
  for (PieceDefinition* kind : pieceTypes) {
    if (PieceDefinition* claiming = kind->chanceToSpawnThis(cell.x, cell.y)) {
      return claiming;
    }
  }
  return nullptr;
}

Routine GameManager::spawnNew(Board* cell, Vec3 spawnPoint) {
  const auto [x, y] = cell->arrayRef;
  cell->isFalling = true;
  const int cellsToGo = countBlockedUnfilled(x, y, false);
  PieceDefinition* kind = claimingKind(cell->arrayRef);
  kind = kind != nullptr ? kind : pieceTypes[piece_type::kNormal];
  int slot = kind->skinToUseDuringSpawn(x, y);
  // One that falls on is looked at where it comes to rest.
  if (cellsToGo <= 0) {
    slot = openingColour(*cell, slot, [kind] { return kind->colourChances(); });
  }
  cell->spawnNew(kind, spawnPoint, stepTime(cellsToGo), slot);
  co_await seconds(0);

  finishStep(*cell, cellsToGo);
  if (cellsToGo <= 0 && !isOffStage(*cell)) {
    audioScript->DropSoundFx.play();
  }
  if (QVXUtils::wc->isUpMonsterGame && !cell->isFalling) {
    SpawMonster();
  }
}

Routine GameManager::appearModePieces(Board* cell) {
  // Nothing falls in this mode, so a piece that appeared in a hole would stay there.
  if (!cell->pnd()->hasStartingPiece) {
    cell->isBeingDelayed = false;
    co_return;
  }
  cell->isFalling = true;
  co_await seconds(appearModeDelay);
  if (!cell->isFilled() && cell->pnd()->hasStartingPiece) {
    const auto [x, y] = cell->arrayRef;
    PieceDefinition* kind = claimingKind(cell->arrayRef);
    int slot = kind != nullptr ? kind->skinToUseDuringSpawn(x, y)
               : isRunaway()   ? calmColour(cell->arrayRef, ranTypeChances())
                               : ranType();
    slot = openingColour(*cell, slot, [this, kind] {
      return kind != nullptr ? kind->colourChances() : ranTypeChances();
    });
    cell->spawnNewAppear(kind != nullptr ? kind : pieceTypes[piece_type::kNormal], appearModeSpeed,
                         slot);
    cell->isFalling = true;
    co_await seconds(appearModeSpeed);
  }
  cell->isFalling = false;
  cell->isBeingDelayed = false;
  cell->isActive = true;
  unsettle();
}

void GameManager::SpawMonster() {
  const WinningConditions& goals = *QVXUtils::wc;
  if (!goals.canSpawnUpMonster()) {
    return;
  }
  std::vector<Board*> places;
  for (int x = 1; x < boardWidth - 1; ++x) {
    Board* cell = findBoard(x, kMonsterRow);
    if (cell != nullptr && cell->panel.is(panel_type::kBasic)) {
      places.push_back(cell);
    }
  }
  std::vector<int> kinds;
  for (int kind = 0; std::cmp_less(kind, goals.numOfupMonster.size()); ++kind) {
    if (goals.numOfupMonster[kind]) {
      kinds.push_back(kind);
    }
  }
  if (places.empty() || kinds.empty()) {
    return;
  }
  Board& place = *Random::game().pick(places);
  const int kind = Random::game().pick(kinds);
  // A climber in an empty cell that a piece on its way through a hole is coming to, or making
  // room for, would leave that piece resting in the hole.
  if (!place.holds(piece_type::kMoveUpMonster) && (place.isFilled() || !isFedThroughAHole(place))) {
    place.spawnNewAppear(pieceTypes.at(piece_type::kMoveUpMonster), kMonsterAppearSeconds, kind);
  }
}

}  // namespace quillby
