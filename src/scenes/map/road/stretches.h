#pragma once

#include "platform/platform.h"

namespace quillby::road {

/// What drifts through the air of a stretch.
struct Drift {
  const char* sprite;
  Color color;
  float size;
  /// Design pixels a second; what rises has a negative fall.
  float fall;
};

/// The landscape of one segment of the map. Its pictures are named "<name>_<prop>".
struct Stretch {
  using Names = std::vector<const char*>;

  const char* name;
  /// What its gate says.
  const char* title;
  Color skyTop;
  Color skyLow;
  Color groundLight;
  Color groundDark;
  Color path;
  Color pathEdge;
  Color water;
  Names landmarks;
  Names trees;
  /// Single sights, and the small things that fill the ground between them.
  Names sights;
  Names plants;
  Names animals;
  /// Decals that nothing stands on, and those that are only a pattern.
  Names plots;
  Names patterns;
  Drift drift;
  bool grassy = true;
  bool butterflies = false;
  bool night = false;
};

/// By segment number, from 1. The last landscape serves all the segments after it.
const Stretch& stretchOf(int segment);

}  // namespace quillby::road
