/*
 * Places the active, undoomed children cell by cell, in child order.
 */
#include "platform/ui/grid_layout.h"

#include <algorithm>

namespace quillby {

void GridLayout::reposition() {
  auto items = object().children();
  std::erase_if(items, [](const Object* item) { return !item->activeSelf() || item->isDoomed(); });
  const int count = static_cast<int>(items.size());
  // At least 1, so that the division below holds with no children.
  const int perRow = columns > 0 ? columns : std::max(count, 1);
  const int rows = (count + perRow - 1) / perRow;
  const float top = centred ? static_cast<float>(rows - 1) / 2 : 0;
  for (int i = 0; i < count; ++i) {
    const int row = i / perRow;
    const int inRow = std::min(perRow, count - row * perRow);
    // Five items at three per row: the second row has two, at -0.5 and 0.5 cells.
    items[i]->place(cell * Vec2{static_cast<float>(i % perRow) - static_cast<float>(inRow - 1) / 2,
                                top - static_cast<float>(row)});
  }
}

}  // namespace quillby
