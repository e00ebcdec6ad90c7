#pragma once

#include "platform/platform.h"

namespace quillby::road {

struct Stretch;

/// The stretch that a place belongs to, and how far the next one has taken over from it.
struct Climate {
  const Stretch* from;
  const Stretch* to;
  float share;

  static Climate at(float z);
  [[nodiscard]] Color blend(Color Stretch::* color) const;
};

/// Paints the sky, its lights, clouds and birds and the skyline, above a height on the screen.
void paintSky(Canvas& canvas, float horizonY, float z);
/// Paints the petals, snow or fireflies that drift over the whole window.
void paintWeather(Canvas& canvas, float z);

}  // namespace quillby::road
