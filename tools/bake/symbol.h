#pragma once

#include <array>
#include <pugixml.hpp>
#include <vector>

#include "bake/sprite.h"

namespace bake {

/// The left, top, width and height of a symbol's view box.
std::array<double, 4> readViewBox(pugi::xml_node symbol);

/// The still picture of a symbol, then its parts from back to front if it is a rig.
std::vector<Sprite> readSymbol(pugi::xml_node symbol);

}  // namespace bake
