#include "goals/authoring/level_editor.h"
#include "platform/platform.h"

namespace quillby {
namespace {

/// One row or column that is put in or taken out.
struct Change {
  /// `&Cell::x` for a column, `&Cell::y` for a row.
  int Cell::* axis;
  int line;
  /// 1 puts a line of holes in at `line`; -1 takes that line out.
  int growth;

  [[nodiscard]] bool removes(Cell cell) const { return growth < 0 && cell.*axis == line; }

  [[nodiscard]] Cell moved(Cell cell) const {
    const bool beyond = growth > 0 ? cell.*axis >= line : cell.*axis > line;
    cell.*axis += beyond ? growth : 0;
    return cell;
  }
};

void moveCells(const LevelFile& from, LevelFile& to, const Change& change) {
  std::ranges::fill(to.layout.panelArray, panel_type::kEmpty);
  for (int source = 0; source < from.info.cellCount(); ++source) {
    const Cell cell = from.info.cellAt(source);
    if (change.removes(cell)) {
      continue;
    }
    const int target = to.info.cellIndex(change.moved(cell));
    const auto copy = [&](auto... lists) {
      (((to.layout.*lists)[target] = (from.layout.*lists)[source]), ...);
    };
    using L = LevelLayout;
    copy(&L::panelArray, &L::pStrength, &L::multiPanelArray, &L::pieceArray, &L::colorArray,
         &L::colorWeight, &L::EmptyPieceArray, &L::snowPanelSkinArray);
    to.layout.conveyRowArray[target / to.info.boardWidth] =
        from.layout.conveyRowArray[source / from.info.boardWidth];
  }
}

/// `between` is the axis along which the walls separate cells. The two sides of a deleted line
/// become one edge, which keeps a wall if either had one.
void moveWalls(const LevelFile& from, LevelFile& to, const Change& change, int Cell::* between,
               std::vector<int> LevelLayout::* types, std::vector<int> LevelLayout::* strengths) {
  const int columns = from.info.boardWidth + 1;
  for (int source = 0; source < from.info.wallCount(); ++source) {
    const Cell slot{source % columns, source / columns};
    const bool isBlank = (from.layout.*types)[source] == wall_type::kBlank;
    if (isBlank || (between != change.axis && change.removes(slot))) {
      continue;
    }
    // A line added at the far end leaves the old border's walls with their cells.
    const int size = change.axis == &Cell::x ? from.info.boardWidth : from.info.boardHeight;
    const int target = to.info.wallIndex(change.line == size ? slot : change.moved(slot));
    (to.layout.*types)[target] = (from.layout.*types)[source];
    (to.layout.*strengths)[target] = (from.layout.*strengths)[source];
  }
}

void apply(LevelFile& level, const Change& change) {
  LevelFile next = level;
  (change.axis == &Cell::x ? next.info.boardWidth : next.info.boardHeight) += change.growth;
  next.layout = LevelLayout::blank(next.info);
  moveCells(level, next, change);
  using L = LevelLayout;
  moveWalls(level, next, change, &Cell::y, &L::subPanelTBArray, &L::spTBStrength);
  moveWalls(level, next, change, &Cell::x, &L::subPanelLRArray, &L::spLRStrength);
  moveWalls(level, next, change, &Cell::x, &L::subPanelLRAltArray, &L::spLRAltStrength);
  for (auto* cells : {&next.goals.treasureGoal, &next.goals.upMonsterGoal}) {
    std::erase_if(*cells, [&](Cell cell) { return change.removes(cell); });
    for (Cell& cell : *cells) {
      cell = change.moved(cell);
    }
  }
  level = std::move(next);
}

bool isAllHoles(const LevelFile& level, int Cell::* axis, int line) {
  for (int index = 0; index < level.info.cellCount(); ++index) {
    if (level.info.cellAt(index).*axis == line &&
        level.layout.panelArray[index] != panel_type::kEmpty) {
      return false;
    }
  }
  return true;
}

void frame(LevelFile& level, int Cell::* axis, int lines) {
  if (!isAllHoles(level, axis, lines - 1)) {
    apply(level, {axis, lines, 1});
  }
  if (!isAllHoles(level, axis, 0)) {
    apply(level, {axis, 0, 1});
  }
}

}  // namespace

void LevelEditor::ShanHang(int shan_hang) {
  const int row = checked("row", std::max(shan_hang, 0) - 1, info_.boardHeight);
  apply(level_, {&Cell::y, info_.boardHeight - 1 - row, -1});
}

void LevelEditor::ShanLie(int shan_lie) {
  apply(level_, {&Cell::x, checked("column", std::max(shan_lie, 0) - 1, info_.boardWidth), -1});
}

void LevelEditor::BuHang() {
  frame(level_, &Cell::y, info_.boardHeight);
}

void LevelEditor::BuQuanLie() {
  frame(level_, &Cell::x, info_.boardWidth);
}

}  // namespace quillby
