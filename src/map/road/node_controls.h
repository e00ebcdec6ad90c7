#pragma once

#include "map/panels/star_widgets.h"

namespace quillby {

// Both act when they are created: a segment can be drawn in the very frame that builds it.

/// Shows a node of the map as open, with its number, or as locked.
class ButtonControl : public Component {
 public:
  int thisLevelName = 0;
  Ref<Label> level_numtext;
  Ref<Object> locked0;
  Ref<Object> unLocked0;
  /// What carries the number.
  Ref<Object> level_txt;

  void onCreate() override;
};

/// Shows the stars of a passed level, on a child of its node.
class MapStarsControl : public Component, public StarRow {
 public:
  void onCreate() override { ShowStar(); }
  void ShowStar();
};

}  // namespace quillby
