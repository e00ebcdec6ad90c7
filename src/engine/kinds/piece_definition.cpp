/*
 * Supplies the defaults that piece kinds override, and the steps they share. A pattern check
 * gathers the lines through a cell and has the driver offer them to a kind. A delayed destruction
 * holds the cell, waits, then unsettles the board and releases the piece.
 */
#include "engine/kinds/piece_definition.h"

#include "engine/game_manager.h"
#include "goals/winning_conditions.h"
#include "level_ui/game_ui_manager.h"
#include "types/pieces/power_counters.h"

namespace quillby {
namespace {

constexpr float kReleaseSeconds = 0.5f;

}  // namespace

int MatchLines::countWith(std::size_t cells) const {
  // With lists of 2, 3, 0 and 0 cells, countWith(2) gives 2 and countWith(3) gives 1.
  return static_cast<int>(
      std::ranges::count_if(all(), [cells](const auto* line) { return line->size() >= cells; }));
}

GameManager& PieceDefinition::gm() {
  return *QVXUtils::gm;
}

bool PieceDefinition::performPower(Cell /*arrayRef*/) {
  return false;
}

bool PieceDefinition::powerMatched(int /*posX1*/, int /*posY1*/, int /*posX2*/, int /*posY2*/,
                                   bool /*execute*/, PieceDefinition& /*pdMain*/,
                                   PieceDefinition& /*pdSub*/) {
  return false;
}

bool PieceDefinition::powerMatched(Cell /*posA*/, Cell /*posB*/, bool /*execute*/,
                                   GamePiece& /*thisGp*/, GamePiece& /*otherGp*/) {
  return false;
}

const Template& PieceDefinition::getSkin(int num) {
  return skin.at(num);
}

PieceDefinition* PieceDefinition::chanceToSpawnThis(int /*x*/, int /*y*/) {
  return nullptr;
}

int PieceDefinition::skinToUseDuringSpawn(int /*x*/, int /*y*/) {
  return 0;
}

bool PieceDefinition::checkPattern(int xPos, int yPos, int checkNum) {
  GameManager& driver = gm();
  // True means that no match was made, so a kind that takes no lines is passed over without a
  // search.
  if (!driver.pieceTypes.at(checkNum)->createdByMatch) {
    return true;
  }
  const MatchLines lines = driver.linesThrough(driver.board(xPos, yPos));
  return lines.countWith(1) == 0 || driver.validateMatch(checkNum, xPos, yPos, lines);
}

void PieceDefinition::DelayDestory(GamePiece& gp) {
  gp.master->isFalling = true;
  // The shared pointer keeps the piece alive through the wait, even if its cell takes another
  // piece meanwhile.
  start(DestoryPiece(gp.shared_from_this()));
}

int PieceDefinition::leavingPieces = 0;

Routine PieceDefinition::DestoryPiece(std::shared_ptr<GamePiece> gp) {
  const InFlight leaving(leavingPieces);
  // Remembered for comparison, as the piece's master or the cell's piece may have changed once the
  // wait is over.
  const Board* held = gp->master;
  co_await seconds(kReleaseSeconds);
  // Once another piece is on its way through the cell, the flag is that piece's.
  if (gp->master == held && held->piece() == gp) {
    gp->master->isFalling = false;
  }
  gm().unsettle();
  gp->DestroyThisPiece();
}

void PieceDefinition::collectColour(GamePiece& gp, std::optional<float> waittime) {
  if (!QVXUtils::wc->isGetTypesGame) {
    return;
  }
  for (const int slot : gm().slotList) {
    if (slot == gp.slotNum) {
      ++gm().gum->typeCurrentCount;
      // This tests for the presence of a value, not its size: a wait of 0 still sends a picture,
      // while nullopt only counts the piece.
      if (waittime) {
        gm().PieceFlyup(GoalKind::Colour, gp.viewPosition(), slot, *waittime);
      }
    }
  }
}

}  // namespace quillby
