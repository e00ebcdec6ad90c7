#pragma once

#include "engine/game_manager.h"

namespace quillby {

struct Swap {
  Cell from;
  Cell to;
};

/// Every swap that the game would accept on the board as it stands.
std::vector<Swap> possibleSwaps(const GameManager& gm);

/// The swap that a fair player would make: it looks one move ahead, at what is on the screen, and
/// prefers what serves the goals. `whim` breaks ties. Nothing if there is no swap.
std::optional<Swap> chooseSwap(const GameManager& gm, Random& whim);

}  // namespace quillby
