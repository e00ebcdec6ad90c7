#pragma once

#include "platform/platform.h"

namespace quillby {

/// World units for each design pixel of the board.
inline constexpr float kBoardUnitsPerPixel = 1.f / 16;

/// The board's camera, and the board object with the driver, the goals, the kinds and the effects.
/// Returns the board object, on which the caller puts the level's interface.
Object& buildBoard(Object& scene);

}  // namespace quillby
