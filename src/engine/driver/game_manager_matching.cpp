/*
 * Finds matches, clears them and scores them. boardChecker offers the changed cells that lie in a
 * line to each piece kind, and validateMatch clears a pattern that its kind accepts, raises the
 * combo and asks for gravity. Both line searches rest on lineFrom, whose lists leave out the cell
 * they start from, so the origin is always handled apart from its lines.
 */
#include "data/weighted_draw.h"
#include "engine/driver/line_walk.h"
#include "engine/game_manager.h"
#include "engine/qvx_relay.h"
#include "level_ui/game_ui_manager.h"
#include "level_ui/hud_pop_up.h"

namespace quillby {
namespace {

/// The goal pictures of a line leave one after another, this far apart.
constexpr float kFlightStagger = 0.2f;
constexpr double kComboBase = 1.5;
constexpr double kCombosPerMultiple = 10;
/// The strawberry and its sauce, which an even draw never gives.
constexpr int kReservedSkins = 2;

}  // namespace

// Kinds later in the table go first over the whole board, so a large pattern is claimed before the
// smaller ones within it.
void GameManager::boardChecker() {
  // Assumed true until a moving or marked piece, or a false from checkPattern, proves otherwise;
  // boardCheckTick and isSettled read the outcome.
  DotCheckBoard = true;
  isCheckingBoard = true;
  std::vector<Board*> origins;
  for (Board* cell : cells_) {
    if (cell->isFilled() && (cell->isFalling || cell->isMarked())) {
      DotCheckBoard = false;
    } else if (cell->isActive && linesThrough(*cell).countWith(1) > 0) {
      origins.push_back(cell);
    }
  }
  // The origins are fixed before the first kind is tried, so a cell that one kind has cleared is
  // still offered to the kinds after it.
  for (int checkNum = static_cast<int>(pieceTypes.size()) - 1; checkNum >= 0; --checkNum) {
    for (const Board* cell : origins) {
      if (!pieceTypes[checkNum]->checkPattern(cell->arrayRef.x, cell->arrayRef.y, checkNum)) {
        DotCheckBoard = false;
      }
    }
  }
  // Cells stay active until a pass finds nothing, so those around a match or a falling piece are
  // looked at again.
  if (DotCheckBoard) {
    for (Board* cell : cells_) {
      cell->isActive = false;
    }
  }
}

MatchLines GameManager::linesThrough(Board& origin) const {
  MatchLines lines;
  if (!origin.canBeMatched() || origin.holds(piece_type::kPopOff)) {
    return lines;
  }
  const int slot = origin.piece()->slotNum;
  lines.linkedCubesY = lineFrom(origin, slot, kColumn);
  if (isHexagon()) {
    lines.linkedCubesTLBR = lineFrom(origin, slot, kFallingSlant);
    lines.linkedCubesTRBL = lineFrom(origin, slot, kRisingSlant);
  } else {
    lines.linkedCubesX = lineFrom(origin, slot, kRow);
  }
  return lines;
}

// The colour is passed in, so this can ask about one that the cell does not have yet, as the
// search for new colours does.
bool GameManager::makesLine(Board& at, int slot) const {
  return std::ranges::any_of(axesOf(boardType),
                             [&](const Axis& axis) { return !lineFrom(at, slot, axis).empty(); });
}

// Returns true when nothing was matched and false when a match was carried out.
bool GameManager::validateMatch(int checkNum, int xPos, int yPos, const MatchLines& lines) {
  PieceDefinition& kind = *pieceTypes.at(checkNum);
  const bool makesSpecial = checkNum != piece_type::kNormal;
  // What the match sets off works for it, and spares the special that it makes.
  const PowersOf powers(*this, matchesMade_ + 1);
  if ((makesSpecial && (!matchesMakeSpecials || isRunaway())) ||
      !kind.matchConditions(xPos, yPos, lines)) {
    return true;
  }
  ++matchesMade_;
  if (Board& origin = board(xPos, yPos); origin.justCreated()) {
    // The same number that PowersOf was given: after five matches, both get 6.
    origin.piece()->madeByMatch = matchesMade_;
  }
  // Raised before scoring, so the first match of a combo is already multiplied.
  increaseCombo();
  increaseScore(kind.scorePerCube, xPos, yPos);
  splashFromHere(xPos, yPos);
  for (const auto* line : lines.all()) {
    // Starts anew for each line, so the lines leave side by side: 0.2, 0.4 and so on.
    float delay = 0;
    for (Board* cell : *line) {
      delay += kFlightStagger;
      cell->destroyBox(delay);
      splashFromHere(cell->arrayRef);
      increaseScore(kind.scorePerCube, cell->arrayRef);
    }
  }
  // Makes the updater run gravity on its next round, to fill the cleared cells.
  DotCheckGravity = false;
  return false;
}

void GameManager::increaseCombo() {
  ++currentCombo;
  QVXRelay::onCombo();
  if (currentCombo > 1 && comboScript) {
    gum->stop("displayCombo");
    gum->start(gum->displayCombo(currentCombo), "displayCombo");
  }
}

void GameManager::increaseScore(int num, int x, int y) {
  increaseScoreNoramal(num, x, y);
  gum->updateScoreLable(score);
}

void GameManager::increaseScoreNoramal(int num, int x, int y) {
  int points = QVXRelay::onScoreIssue(num, x, y);
  if (currentCombo > 0) {
    // A combo of 5 doubles the points (0.5 + 1.5); a combo of 10 turns 45 into 112, the fraction
    // being cut off.
    points = static_cast<int>((currentCombo / kCombosPerMultiple + kComboBase) * points);
  }
  if (const Ref<HUDPopUp> popup = board(x, y).scoreHUD) {
    popup->display(points);
  }
  score += points;
}

void GameManager::playPieceEffect(int x, int y) const {
  using enum animType;
  // Indexed by the piece's slot, so the order matters; a slot past the end plays no burst.
  constexpr std::array kBursts{LANSE, HUANGSE, LVSE, HONGSE, HESE, ZISE};
  const auto& piece = board(x, y).piece();
  if (piece && std::cmp_less(piece->slotNum, kBursts.size())) {
    animScript->doAnim(kBursts.at(piece->slotNum), x, y);
  }
}

int GameManager::ranType() const {
  return isRandomtype ? drawWeighted(typeWeight) : evenType();
}

int GameManager::evenType() const {
  return Random::game().range(0, evenColourCount());
}

int GameManager::evenColourCount() const {
  const int skins = static_cast<int>(pieceTypes[piece_type::kNormal]->skin.size());
  // With 8 skins and 7 active types, only 6 colours are drawn.
  return std::min(NumOfActiveType, skins - kReservedSkins);
}

}  // namespace quillby
