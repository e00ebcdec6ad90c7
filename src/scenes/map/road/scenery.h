#pragma once

#include "platform/platform.h"

namespace quillby::road {

/// A picture that stands by the road.
struct Prop {
  enum class Life { Still, Sways, Hops, Floats, Sails, Turns };

  const Picture* picture = nullptr;
  float x = 0;
  float size = 1;
  Life life = Life::Still;
};

/// The props that share one z, and so one scale on the screen.
struct PropRow {
  float z = 0;
  std::vector<Prop> props;

  /// The canvas must have its origin on the row at x = 0, and design pixels for its units.
  void draw(Canvas& canvas, float shrink = 1) const;
};

/// A picture that lies on the ground.
struct Decal {
  const Picture* picture = nullptr;
  float x = 0;
  float z = 0;
  /// In world units.
  Vec2 size{0};
  Color color;
};

/// What stands and lies in one segment. It is scattered from a fixed seed, so it is the same in
/// every run, and it keeps clear of the road and of the view of it.
struct Scenery {
  /// From near to far.
  std::vector<PropRow> rows;
  std::vector<Decal> decals;

  static const Scenery& of(int segment);
};

}  // namespace quillby::road
