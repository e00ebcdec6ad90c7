#pragma once

#include "engine/cells/board.h"

namespace quillby {

/// The box round some cells, over whose middle a large figure stands.
class CellBlock {
 public:
  void add(const Board& cell) {
    const Vec2 at = cell.localPos;
    box_ = box_ ? Rect{glm::min(box_->min, at), glm::max(box_->max, at)} : Rect{at, at};
  }
  /// In the board's units.
  [[nodiscard]] Vec2 centre() const { return box_.value_or(Rect{}).centre(); }
  /// From the first cell's centre to the last one's.
  [[nodiscard]] Vec2 span() const { return box_.value_or(Rect{}).size(); }

 private:
  std::optional<Rect> box_;
};

}  // namespace quillby
