/*
 * Derives the scale between screen and design pixels from the current engine's screen size.
 */
#include "platform/device/screen.h"

#include "platform/engine.h"

namespace quillby::screen {

Vec2 size() {
  return Engine::current().screenSize;
}

Rect safeArea() {
  return {{0, 0}, size()};
}

float density() {
  const Vec2 ratio = size() / kDesignSize;
  // The tighter side decides: a window of 960 by 2000 gives min(2, 2.5) = 2, and so a visible size
  // of 480 by 1000.
  return glm::min(ratio.x, ratio.y);
}

Vec2 visibleSize() {
  return size() / density();
}

void keepAwake(bool awake) {
  Engine::current().keepScreenAwake = awake;
}

}  // namespace quillby::screen
