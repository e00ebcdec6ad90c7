#pragma once

#include "platform/platform.h"

namespace quillby {

/// Three star objects, of which as many are shown as have been won.
struct StarRow {
  Ref<Object> stars_1;
  Ref<Object> stars_2;
  Ref<Object> stars_3;

  /// A count other than 0 to 3 changes nothing.
  void showStars(int count) const;
};

/// The level that an object is named after; 0 when its name is no number.
int levelNamedBy(const Object& object);

/// Keeps the start panel's stars in step with the selected level.
class StarsManager : public Component, public StarRow {
 public:
  void onUpdate() override;
};

/// Shows the best stars on a button that is named after its level.
class ScoreStarFromMemory : public Component {
 public:
  std::string fullStar = "node_star";
  std::string emptyStar = "node_star_empty";
  Ref<Sprite> stars_1;
  Ref<Sprite> stars_2;
  Ref<Sprite> stars_3;

  void onStart() override { ShowStar(); }
  void ShowStar();
};

}  // namespace quillby
