#pragma once

#include "scenes/kit/widgets.h"

// What the panels of the outside services have in common.
namespace quillby {

class OutsideScreen;

/// Gives a button the click that its behaviour does not play.
Button& withClick(const Ref<Button>& button);

/// Makes `screen` shield the game and leave with a fade, and gives the open dialog under it.
Object& outsideDialog(OutsideScreen& screen, widgets::DialogOptions options);

/// One of the pets, which moves whether or not the game is paused.
Ref<Animator> livelyPet(Object& parent, int pet, float scale, Vec2 at);

}  // namespace quillby
