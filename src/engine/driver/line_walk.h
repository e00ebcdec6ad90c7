#pragma once

#include <span>

#include "data/board_options.h"
#include "engine/cells/board.h"

namespace quillby {

/// A line's two directions from a cell, in the order in which they are walked.
using Axis = std::array<BoardDirection, 2>;

inline constexpr Axis kColumn{BoardDirection::Top, BoardDirection::Bottom};
inline constexpr Axis kRow{BoardDirection::Left, BoardDirection::Right};
inline constexpr Axis kFallingSlant{BoardDirection::TopLeft, BoardDirection::BottomRight};
inline constexpr Axis kRisingSlant{BoardDirection::TopRight, BoardDirection::BottomLeft};

/// The axes along which lines run on a board of that shape.
std::span<const Axis> axesOf(BoardType type);

/// The cells that would line up with a piece of colour `slot` on `from`, leaving out the side
/// `except`. Empty unless they make a line of three.
std::vector<Board*> lineFrom(Board& from, int slot, Axis axis,
                             BoardDirection except = BoardDirection::Null);

}  // namespace quillby
