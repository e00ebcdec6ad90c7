/*
 * Compares the board's cells with the objects that show their pieces, and condenses a board into
 * one number. `checkBoard` first walks the cells and collects the view of each piece, then walks
 * the piece manager's children for active views that no cell claimed; the second pass depends on
 * the set filled by the first. A breach is thrown at once, with the cell's coordinates.
 * `hashBoard` checks nothing.
 */
#include "playtest/bot/board_checks.h"

#include <set>

#include "engine/cells/trackers.h"
#include "playtest/driver/driver.h"

namespace quillby {
namespace {

/// How far a view may be from its cell's centre, in cells.
constexpr float kTolerance = 0.02f;

void require(bool holds, const Board& cell, std::string_view breach) {
  if (!holds) {
    throw DriverError(fmt::format("cell ({}, {}): {}", cell.arrayRef.x, cell.arrayRef.y, breach));
  }
}

// The cell must be filled. `views` is shared by the calls for one board, which is how a view used
// by two cells is found.
void checkPiece(const GameManager& gm, Board& cell, std::set<const Object*>& views) {
  const Ref<Object> view = cell.piece()->thisPiece;
  require(static_cast<bool>(view), cell, "the piece has no view");
  require(views.insert(view.get()).second, cell, "the piece shares its view");
  // Tests the link from both ends: the piece must name this cell, and so must the tracker on its
  // view.
  require(cell.piece()->master == &cell && view->require<PieceTracker>().arrayRef == cell.arrayRef,
          cell, "the piece belongs to another cell");
  // The tolerance grows with the cell size: at a size of 50, the view must be less than 1 from the
  // centre.
  require(
      glm::distance(Vec2(view->position()), Vec2(cell.position())) < kTolerance * gm.size, cell,
      fmt::format("the view is {:.2f}, {:.2f} off its cell", view->position().x - cell.position().x,
                  view->position().y - cell.position().y));
  const bool inSight = view->isActive() && view->tint.a == 1 && view->localScale.x > 0;
  // Exactly one of the two must hold: a face-up piece is seen, a face-down one is not. Cells off
  // stage are excused.
  require(inSight != cell.isFaceDown() || gm.isOffStage(cell), cell,
          inSight ? "the view shows through its slate" : "the view is hidden");
  require(gm.linesThrough(cell).countWith(1) == 0, cell, "a line stands unmatched");
  const bool inAHole =
      cell.panel.is(panel_type::kEmpty) || cell.panel.is(panel_type::kEmptyNoFalling);
  // One there may still be on its way in, out of sight.
  require(!inAHole || gm.isOffStage(cell), cell, "a piece rests in a hole");
}

}  // namespace

void checkBoard(const GameManager& gm) {
  std::set<const Object*> views;
  for (Board* cell : gm.cells()) {
    if (cell->isFilled()) {
      checkPiece(gm, *cell, views);
    }
  }
  for (const Object* child : gm.pieceManager->children()) {
    const auto* tracker = child->get<PieceTracker>();
    if (tracker != nullptr && child->isActive()) {
      require(views.contains(child), gm.iBoard(tracker->arrayRef),
              fmt::format("the view \"{}\" is left over", child->name));
    }
  }
}

std::uint64_t hashBoard(const GameManager& gm) {
  std::uint64_t hash = 0;
  const auto add = [&hash](std::int64_t value) {
    // Each value is mixed with the result so far, so the order of the cells and layers counts too.
    hash = Random(hash ^ static_cast<std::uint64_t>(value)).next();
  };
  for (const Board* cell : gm.cells()) {
    // An empty cell adds -1 twice, so it takes up as many places as a filled one.
    add(cell->isFilled() ? cell->pd()->typeNumber : -1);
    add(cell->isFilled() ? cell->piece()->slotNum : -1);
    for (const PanelInfo& layer : *cell->panel.pi) {
      add(layer.pnd->typeNumber);
      add(layer.durability);
    }
  }
  add(gm.score);
  add(gm.moves);
  return hash;
}

}  // namespace quillby
