#pragma once

#include <pugixml.hpp>

namespace bake {

/// Replaces each flipbook of a sheet with one symbol for each of its poses. docs/art.md has the
/// notation.
void expandFlipbooks(pugi::xml_node sheet);

}  // namespace bake
