#pragma once

#include "playtest/driver/driver.h"

namespace quillby {

/// The buttons, and the other objects of the interface, that a tap on their middle would reach now.
std::vector<Object*> reachableObjects(const Driver& game);

/// The map is shown, and nothing lies over it.
bool isMapClear();
/// Taps the highest open level in sight on the clear map, or scrolls back if there is none.
void chooseLevel(Driver& game);

// These go by taps alone, as a player who declines every offer, and throw if there is no way.

/// From any screen to the clear map. A level that is running is left through its pause.
void goToMap(Driver& game);
/// From any screen into the highest open level in sight on the map, waiting for a heart if need be.
void goToLevel(Driver& game);
/// Closes whatever lies over a running level, until it is the player's turn or the level is over.
void returnToBoard(Driver& game);

}  // namespace quillby
