#pragma once

#include "data/custom_animations.h"

namespace quillby {

/// Gives the catalogue a template for every kind of effect.
void fillEffects(CustomAnimations& effects);

/// The light of each colour slot's plant.
inline constexpr std::array kPlantLight{rgb(0x7fd4ff), rgb(0xffe766), rgb(0xa4f060), rgb(0xff7a6b),
                                        rgb(0xf0b070), rgb(0xc79bff), rgb(0xff8fae), rgb(0xff8fae)};

}  // namespace quillby
