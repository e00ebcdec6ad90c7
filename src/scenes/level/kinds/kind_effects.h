#pragma once

#include "platform/platform.h"

// The effects that belong to one kind of piece or panel. They are measured in board units.
namespace quillby::kind_effects {

/// For each colour, the plant as it flies into a special piece. Whoever flies it releases it.
std::vector<Template> absorbedPlants();
/// For each colour, a beam one unit long that starts at its object and points right.
std::vector<Template> rainbowBeams();
Template bossHit();
Template bossDefeat();

}  // namespace quillby::kind_effects
