#pragma once

#include <cstdint>

#include "engine/game_manager.h"

namespace quillby {

/// Throws `DriverError` unless the board is as it must be when the player's turn begins: every
/// piece has one view, on its cell; no view is left over; no line stands unmatched; no piece rests
/// in a hole in sight.
void checkBoard(const GameManager& gm);

/// A digest of the pieces, panels, score and moves.
std::uint64_t hashBoard(const GameManager& gm);

}  // namespace quillby
