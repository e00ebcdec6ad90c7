/*
 * Moves the contents of conveyor rows one place along and keeps the goal lists pointing at what
 * moved. ConveyorPanelMove waits for a resting board, pairs source cells with targets, snapshots
 * the board into oldboard and starts a ConveyPanel for each pair. Those fill the targets from the
 * snapshot and start MovePiece for the pictures, while followBelts re-aims stored panel pointers.
 * CreateConveyBoard must have run first, since it sizes oldboard and sets the flag that lets a
 * step begin.
 */
#include "engine/board_layout.h"
#include "engine/game_manager.h"
#include "goals/winning_conditions.h"
#include "types/pieces/power_counters.h"

// A belt hands everything over at the start of its step and then holds its cells while the pictures
// catch up. Whatever strikes the board meanwhile therefore finds every piece in exactly one cell.

namespace quillby {
namespace {

constexpr float kRestPollSeconds = 0.2f;
// Counted from one start, the order 1.3, 1.5, 1.6, 1.7 matters: pictures arrive, a delayed removal
// strikes, cells are released, and last isConveying goes off.
constexpr float kSlideSeconds = 1.3f;
constexpr float kRemovalSeconds = 1.5f;
constexpr float kHoldSeconds = 1.6f;
constexpr float kStepSeconds = 1.7f;
constexpr float kDumpSeconds = 3;

}  // namespace

void WinningConditions::CreateConveyBoard() {
  gm->hasConveyRow = true;
  oldboard.resize(gm->cells().size());
}

// Targets are overwritten one after another, so the old contents must be kept: on a belt from 1 to
// 2 to 3, cell 2 may be refilled before cell 3 has taken what it held.
void WinningConditions::CopyBoard() {
  for (const Board* cell : gm->cells()) {
    oldboard[gm->cellIndex(cell->arrayRef)] = {cell->piece(), cell->panel.pi, cell->panel.skinTag};
  }
}

bool WinningConditions::canConveyPanel(int x, int y) const {
  return gm->board(x, y).panel.findLayer(panel_type::kEmpty) == nullptr;
}

int WinningConditions::canConveyLeftBoardX(int x, int y) const {
  return nextOnBelt(x, y, -1);
}
int WinningConditions::canConveyRightBoardX(int x, int y) const {
  return nextOnBelt(x, y, 1);
}

// Column 0 never takes part. With width 9, going right from 8 tries (8 + 1 + 9) % 9 = 0, rejects
// it and settles on 1. Adding the width keeps the sum positive when going left. A cell with
// nowhere else to go gets its own column back.
int WinningConditions::nextOnBelt(int x, int y, int direction) const {
  const int width = gm->boardWidth;
  for (int steps = 1; steps < width; ++steps) {
    const int column = (x + direction * steps + width) % width;
    if (column != 0 && canConveyPanel(column, y)) {
      return column;
    }
  }
  return x;
}

Routine WinningConditions::ConveyorPanelMove() {
  if (!gm->hasConveyRow) {
    co_return;
  }
  isConveying = true;
  while (!gm->isSettled() || anyPowerRunning()) {
    co_await seconds(kRestPollSeconds);
  }

  std::vector<std::pair<Cell, Cell>> shifts;
  // The array lists rows from the other end: with height 9, y = 8 reads entry 0. A value of -1
  // runs left, 1 runs right, and others leave the row still.
  const auto directionOf = [this](int y) { return bl->conveyRowArray.at(gm->boardHeight - 1 - y); };
  for (const Board* cell : gm->cells()) {
    const auto [x, y] = cell->arrayRef;
    if (std::abs(directionOf(y)) == 1 && x != 0 && canConveyPanel(x, y)) {
      const int next = directionOf(y) < 0 ? canConveyLeftBoardX(x, y) : canConveyRightBoardX(x, y);
      shifts.emplace_back(cell->arrayRef, Cell{next, y});
    }
  }
  CopyBoard();
  for (const auto& [source, target] : shifts) {
    start(ConveyPanel(target, source, directionOf(source.y) < 0));
  }
  followBelts(shifts);

  co_await seconds(kStepSeconds);
  isConveying = false;
}

Routine WinningConditions::ConveyPanel(Cell target, Cell source, bool moveLeft) {
  const Board& from = gm->iBoard(source);
  Board& to = gm->iBoard(target);
  const Cargo& cargo = oldboard[gm->cellIndex(source)];
  to.panel.pi = cargo.layers;
  to.panel.skinTag = cargo.skinTag;
  to.setPiece(cargo.piece);
  to.SetPanelTrackerArrayRef();
  to.isFalling = true;

  for (const PanelInfo& layer : *cargo.layers) {
    MovePanel(layer, from, to, moveLeft);
  }
  if (to.isFilled()) {
    to.piece()->position = to.position();
    start(MovePiece(to.piece()->thisPiece, &from, &to, moveLeft));
  }

  // The hold outlasts the slide, so the cell counts as falling until its picture is in place.
  co_await seconds(kHoldSeconds);
  to.isFalling = false;
  to.isActive = true;
  gm->unsettle();
}

void WinningConditions::MovePanel(const PanelInfo& layer, const Board& source, const Board& target,
                                  bool moveLeft) {
  start(MovePiece(layer.frontPanel, &source, &target, moveLeft));
  start(MovePiece(layer.backPanel, &source, &target, moveLeft));
}

Routine WinningConditions::MovePiece(Ref<Object> view, const Board* source, const Board* target,
                                     bool moveLeft) {
  if (!view) {
    co_return;
  }
  const float depth = view->position().z;
  const Vec3 destination(Vec2(target->position()), depth);
  const int direction = moveLeft ? -1 : 1;
  if (target->arrayRef.x == source->arrayRef.x + direction) {
    tween::move(*view, destination, kSlideSeconds);
    co_return;
  }

  // Over a gap or round the end: it fades out across one edge and in across the other.
  constexpr float kHalf = kSlideSeconds / 2;
  // Going right, the picture leaves at the source's right edge and reappears at the target's left
  // edge, with 0.65 seconds for each half.
  const Vec3 toEdge(static_cast<float>(direction) * gm->size / 2, 0, 0);
  tween::move(*view, Vec3(Vec2(source->position()), depth) + toEdge, kHalf);
  tween::fade(*view, 0, kHalf).ease(Ease::InQuad);
  co_await seconds(kHalf);
  if (view) {
    view->setPosition(destination - toEdge);
    tween::move(*view, destination, kHalf);
    tween::fade(*view, 1, kHalf).ease(Ease::OutQuad);
  }
}

// Panels stay with their cells while the layers travel, so a stored pointer has to change cells
// too. Each entry is looked up once by its old cell: with shifts 1 to 2 and 2 to 3, the entry at 1
// becomes 2 and is not carried on to 3.
void WinningConditions::followBelts(const std::vector<std::pair<Cell, Cell>>& shifts) {
  std::vector<Stacks*> lists = {
      &shadeList,     &ColorJellyList, &chocolatePanelList, &octopusList,   &FlipSlatePanelList,
      &flowerpotList, &flowerList,     &randomMosnsterList, &SnowPanelList, &bossPanelList};
  for (std::vector<Stacks>* group : {&octopusChocoList, &snowNoActiveList}) {
    for (Stacks& list : *group) {
      lists.push_back(&list);
    }
  }
  for (Stacks* list : lists) {
    for (BoardPanel*& stack : *list) {
      const auto shift =
          std::ranges::find(shifts, stack->master->arrayRef, &std::pair<Cell, Cell>::first);
      if (shift != shifts.end()) {
        stack = &gm->iBoard(shift->second).panel;
      }
    }
  }
}

bool WinningConditions::ConveyHasShaded(Cell arr) const {
  return std::ranges::count(shadeList, &gm->iBoard(arr).panel) > 0;
}

// Looks at the cell after the wait, so it removes whatever piece is there by then.
Routine WinningConditions::MoveEndDestoryPiece(Board* nextB) {
  co_await seconds(kRemovalSeconds);
  if (nextB->isFilled()) {
    nextB->piece()->removePiece();
  }
}

Routine WinningConditions::Test() const {
  co_await seconds(kDumpSeconds);
  for (int y = 0; y < gm->boardHeight; ++y) {
    std::string line;
    for (int x = 0; x < gm->boardWidth; ++x) {
      const BoardPanel& stack = gm->board(x, y).panel;
      line += fmt::format("{}|{},", stack.pi->size(), stack.durability());
    }
    logging::debug("{}", line);
  }
}

}  // namespace quillby
