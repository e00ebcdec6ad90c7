#pragma once

namespace quillby {

/// A place on the board: x counts columns from the left, y rows from the bottom.
struct Cell {
  int x = 0;
  int y = 0;

  bool operator==(const Cell&) const = default;
};

}  // namespace quillby
