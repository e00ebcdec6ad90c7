/*
 * Carries out the steps that special kinds share: turning a match's origin into a special, flying
 * pictures of pieces into a cell, holding the board and spreading a wave of destruction. Steps
 * that take time run as routines, and the counted ones keep the kind's counter raised through an
 * `InFlight` until they end. Holding works through each cell's `isFalling`, and freeing the cells
 * also unsettles the board.
 */
#include "types/pieces/power_piece.h"

#include "types/kind_support.h"

namespace quillby {
namespace {

constexpr Vec3 kAbovePieces{0, 0, -10};
constexpr float kAbsorbedScale = 0.55f;
constexpr float kWaveStep = 0.05f;

}  // namespace

void PowerPiece::createAt(Board& origin, std::optional<int> colour) {
  // The match splashes from here only afterwards, when a colourless special has taken the place.
  origin.splashColourJellies();
  origin.convertToSpecial(this, colour);
  origin.panelHit();
  gm().lockJustCreated(origin.arrayRef.x, origin.arrayRef.y, kJustCreatedSeconds);
  if (Object* view = origin.piece()->thisPiece.get()) {
    view->pose.scale = Vec2(0.3f);
    tween::swell(*view, 1, 0.45f).ease(Ease::OutBack);
  }
}

void PowerPiece::absorb(const std::vector<Board*>& line, const Board& target,
                        const std::vector<Template>& effects, float duration, bool counted) {
  for (const Board* cell : line) {
    // Empty cells and specials send no picture. For the others `effects` must reach the piece's
    // slot, or `at` throws.
    if (cell->isFilled() && !cell->pd()->isSpecial) {
      const GamePiece& piece = *cell->piece();
      Object& effect = QVXUtils::spawn(QVXUtils::particlePoolName, effects.at(piece.slotNum),
                                       piece.viewPosition() + kAbovePieces);
      start(flyEffect(effect, target.position() + kAbovePieces, duration, counted));
    }
  }
}

Routine PowerPiece::flyEffect(Ref<Object> effect, Vec3 to, float duration, bool counted) {
  // Declared outside the `if` so that the guard lives until the routine ends. It can be neither
  // copied nor moved, so `emplace` builds it in place.
  std::optional<InFlight> flying;
  if (counted) {
    flying.emplace(*counter_);
  }
  tween::move(*effect, to, duration).ease(Ease::InOutSine);
  tween::swell(*effect, kAbsorbedScale, duration).ease(Ease::InQuad);
  tween::fade(*effect, 0, duration).ease(Ease::InQuart);
  co_await seconds(duration);
  QVXUtils::release(effect);
}

void PowerPiece::setBoardHeld(bool held) {
  for (Board* cell : gm().cells()) {
    cell->isFalling = held;
  }
  if (!held) {
    gm().unsettle();
  }
}

Routine PowerPiece::holdBoard(float duration) {
  const InFlight holding = inFlight();
  invoke(0, [] { setBoardHeld(true); });
  co_await seconds(duration);
  setBoardHeld(false);
  // `holding` is still alive here, so the turn goes on waiting for a moment after the cells are
  // free.
  co_await seconds(gm().gemSwitchSpeed);
}

void PowerPiece::sendWave(Cell centre, int score) {
  for (int i = 0; i < gm().boardWidth; ++i) {
    for (int j = 0; j < gm().boardHeight; ++j) {
      // The quarters overlap, so the centre's row and column are hit twice.
      for (const Cell step : {Cell{-i, -j}, Cell{i, j}, Cell{-i, j}, Cell{i, -j}}) {
        if (Board* cell = gm().findBoard(centre.x + step.x, centre.y + step.y)) {
          // A cell 2 columns and 3 rows from the centre is hit after 5 * 0.05 = 0.25 s.
          gm().destroyInTime(*cell, static_cast<float>(i + j) * kWaveStep, score);
        }
      }
    }
  }
}

Board& PowerPiece::redirectFromVine(Board& cell) {
  if (!cell.panel.is(panel_type::kFlower)) {
    return cell;
  }
  for (int y = gm().boardHeight - 1; y > 0; --y) {
    Board& other = gm().board(cell.arrayRef.x, y);
    if (&other != &cell && other.panel.is(panel_type::kFlower)) {
      return other;
    }
  }
  return gm().board(cell.arrayRef.x, 0);
}

}  // namespace quillby
