#pragma once

#include "platform/core/math.h"

/// The window. The design screen always fits inside it, centred; what is left over on two sides
/// shows more of the scene. Screen points are pixels from the bottom left.
namespace quillby::screen {

inline constexpr Vec2 kDesignSize{480, 800};

Vec2 size();
Rect safeArea();
/// Screen pixels for each design pixel.
float density();
/// The whole window in design pixels: never less than `kDesignSize`.
Vec2 visibleSize();
void keepAwake(bool awake);

}  // namespace quillby::screen
