#pragma once

#include "platform/platform.h"

namespace quillby {

class MainButton;

/// The title screen, "MainPanel".
void buildMainPage(Object& root, MainButton& menu);
/// "RoomPanel", "PetPanel" and "BuyPetsPanel", each with its backdrop and back button, and the room
/// with its purse and play button too. The pets add the rest.
void buildPetPageFrames(Object& root, MainButton& menu);

}  // namespace quillby
