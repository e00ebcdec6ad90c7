#pragma once

#include "platform/scene/object.h"

namespace quillby {

/// Lays the shown children of its object out in rows, when it starts and on `reposition`.
class GridLayout : public Component {
 public:
  explicit GridLayout(Vec2 pitch, int perRow = 0) : cell(pitch), columns(perRow) {}

  void reposition();

  Vec2 cell;
  /// 0 puts all children in one row.
  int columns;
  /// Centres the block on the object; otherwise the first row is at the object's height and the
  /// others follow downwards. Rows are always centred sideways.
  bool centred = true;

  void onStart() override { reposition(); }
};

}  // namespace quillby
