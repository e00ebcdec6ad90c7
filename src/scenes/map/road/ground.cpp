/*
 * Paints the map's ground in perspective onto a canvas: fields, road, rivers with bridges, decals
 * and stepping stones, with a separate function for the butterflies. A `GroundPainter` lives for
 * one call of `paintGround`. Its constructor cuts the visible ground into slices and stores the
 * projection and the road's course for each; `paint` then lays the layers from the bottom up. On
 * the ground x runs across and z into the distance, and `View::line` turns a z into a line on the
 * screen with its scale. Colours drift towards the view's haze with distance.
 */
#include "scenes/map/road/ground.h"

#include "scenes/map/road/layout.h"
#include "scenes/map/road/scenery.h"
#include "scenes/map/road/stretches.h"

namespace quillby::road {
namespace {

/// The ground is cut across at fixed places this far apart, so that nothing crawls as it scrolls.
constexpr float kSliceLength = 2;
// The length of one full wave from light to dark and back, which is 23 slices.
constexpr float kMownStripeLength = 46;
constexpr float kPathRim = 0.9f;
constexpr float kBridgeHalfWidth = 8.2f;
// Reaches 4 past the river's half width at either end, so that the bridge rests on the banks and
// covers their edging of 2.4.
constexpr float kBridgeHalfLength = kRiverHalfWidth + 4;
constexpr Color kPlank = rgb(0xe0a35e);
constexpr Color kDarkPlank = rgb(0xcf8d48);
constexpr Color kBeam = rgb(0x7a4318);
constexpr Color kRail = rgb(0xb06c30);

class GroundPainter {
 public:
  GroundPainter(Canvas& canvas, const View& view) : canvas_(canvas), view_(view) {
    // Rounded up so that the slices reach the far end, where the last one is held to `farZ`: for
    // 301 the final index is 151, and its z of 302 is cut back to 301.
    const int last = static_cast<int>(std::ceil(view.farZ / kSliceLength));
    for (int i = static_cast<int>(view.nearZ / kSliceLength); i <= last; ++i) {
      const float z = std::min(kSliceLength * static_cast<float>(i), view.farZ);
      // The road's slope over one unit of z. Measured along x, a slanting road is wider than
      // across its course; a slope of 0.75 gives a spread of 1.25. Without this the road would
      // look pinched in its bends.
      const float slope = pathX(z + 0.5f) - pathX(z - 0.5f);
      slices_.push_back(
          {z, view.line(z), pathX(z), std::hypot(1.f, slope), &stretchOf(segmentAt(z))});
    }
  }

  void paint() {
    const int first = segmentAt(view_.nearZ);
    // Looks further than the view, because a river or bridge whose middle lies beyond the far edge
    // can still reach into it.
    const int last = segmentAt(view_.farZ + kBridgeHalfLength + 4);
    paintFields();
    paintRoad(kPathHalfWidth + kPathRim, &Stretch::pathEdge);
    paintRoad(kPathHalfWidth, &Stretch::path);
    for (int segment = first; segment <= last; ++segment) {
      if (segment <= kCastleSegment) {
        paintRiver(segment);
        paintBridge(startOf(segment));
      }
    }
    // A second pass over the segments, so that the river of one segment cannot cover the decals of
    // another.
    for (int segment = first; segment <= last; ++segment) {
      for (const Decal& decal : Scenery::of(segment).decals) {
        paintDecal(decal);
      }
    }
    const Picture* stone = art::require("map_stepping_stone");
    for (const Vec2& place : steppingStones()) {
      paintDecal({stone, place.x, place.y - 2, {3.8f, 5}});
    }
  }

 private:
  // One cut across the ground, worked out once and used by the fields and both coats of the road.
  // A strip runs from one slice to the next and takes its colour from the nearer one.
  struct Slice {
    float z;
    View::Line line;
    float pathX;
    /// How much wider the road is along x where it runs aslant.
    float spread;
    const Stretch* stretch;
  };

  [[nodiscard]] Color hazed(Color color, float z) const {
    // The nearest 35 percent of the view stays clear, and the haze then grows smoothly to its full
    // strength at `farZ`. In a view from 0 to 100, a z of 35 gets none and 67.5 gets half.
    const float far = glm::smoothstep(glm::mix(view_.nearZ, view_.farZ, 0.35f), view_.farZ, z);
    // The haze takes on the colour's own alpha before mixing, so a see-through colour stays as
    // see-through as it was.
    return mix(color, view_.haze.withAlpha(color.a), view_.haze.a * far);
  }

  [[nodiscard]] View::Line lineAt(float z) const {
    // Parts that reach out of the view are pressed flat against its edge instead of being
    // projected from outside it.
    return view_.line(std::clamp(z, view_.nearZ, view_.farZ));
  }

  void fill(const std::array<Vec2, 4>& corners, Color color) {
    canvas_.shape(corners, {color, color, color, color});
  }

  /// Fills a rectangle of the ground, given in x and z.
  void patch(const Rect& area, Color color) {
    const View::Line near = lineAt(area.min.y);
    const View::Line far = lineAt(area.max.y);
    fill({near.at(area.min.x), near.at(area.max.x), far.at(area.max.x), far.at(area.min.x)},
         hazed(color, area.min.y));
  }

  // Bands of one colour each, which the software renderer fills far faster than a gradient.
  void paintFields() {
    float bottom = 0;
    for (std::size_t i = 1; i < slices_.size(); ++i) {
      const Slice& slice = slices_[i - 1];
      // Whole pixels let the bands meet without seams. Distant slices thinner than a pixel often
      // round to the same row; they are skipped, and the next band starts where the last one
      // ended.
      const float top = std::round(slices_[i].line.middle.y);
      if (top > bottom) {
        const float wave = std::sin(glm::radians(360 * slice.z / kMownStripeLength));
        // The share of the dark shade swings between 0.1 and 0.7.
        const Color color =
            mix(slice.stretch->groundLight, slice.stretch->groundDark, 0.4f + 0.3f * wave);
        paintBand(canvas_, std::exchange(bottom, top), top, hazed(color, slice.z));
      }
    }
  }

  // Called twice: first wider in the edge colour, then narrower in the path's colour, which leaves
  // a rim of 0.9 on either side. `shade` names a member of `Stretch`, so the colour changes along
  // with the segment.
  void paintRoad(float halfWidth, Color Stretch::* shade) {
    for (std::size_t i = 1; i < slices_.size() && slices_[i].z <= pathEndZ(); ++i) {
      const Slice& near = slices_[i - 1];
      const Slice& far = slices_[i];
      const auto edge = [&](const Slice& slice, float side) {
        return slice.line.at(slice.pathX + side * halfWidth * slice.spread);
      };
      const Color color = hazed(near.stretch->*shade, near.z);
      fill({edge(near, -1), edge(near, 1), edge(far, 1), edge(far, -1)}, color);
      for (const float side : {-1.f, 1.f}) {
        feather(edge(near, side), edge(far, side), side, color);
      }
    }
  }

  /// Softens an edge with a fringe that fades to its right, or to its left when `side` is -1.
  void feather(Vec2 from, Vec2 to, float side, Color color) {
    constexpr float kFringePixels = 1.4f;
    // Two equal points have no direction, and normalising their difference would divide by zero.
    if (from != to) {
      const Vec2 along = glm::normalize(to - from);
      // A quarter turn to the right: an edge that runs straight up, (0, 1), gets its fringe
      // towards (1, 0).
      const Vec2 out = Vec2(along.y, -along.x) * side * kFringePixels;
      canvas_.shape({from, from + out, to + out, to},
                    {color, color.withAlpha(0), color.withAlpha(0), color});
    }
  }

  void paintRiver(int segment) {
    const float z = startOf(segment);
    if (z + kBridgeHalfLength + 4 < view_.nearZ) {
      return;
    }
    const Stretch& stretch = stretchOf(segment);
    const Color white;
    // Four streams, each narrower than the one before, leave bands of bank, foam and light water
    // around the middle. The shift of 0.4 brings the foam nearer, so the bank shows 1.6 wide on
    // the near side and 2.4 on the far side.
    paintStream(z, kRiverHalfWidth + 2.4f, stretch.pathEdge);
    paintStream(z - 0.4f, kRiverHalfWidth + 0.4f, mix(stretch.water, white, 0.7f));
    paintStream(z - 0.4f, kRiverHalfWidth - 1, mix(stretch.water, white, 0.2f));
    paintStream(z, kRiverHalfWidth - 4.5f, stretch.water);

    constexpr int kRipples = 110;
    // Seeded with the segment, so each frame draws the same ripples and only the clock moves them.
    // Every ripple must take the same number of values; leaving out a draw for one would shuffle
    // all that follow.
    Random random(segment);
    for (int i = 0; i < kRipples; ++i) {
      const float drifted =
          random.between(0, 2 * kCountryHalfWidth) + Time::now() * random.between(2, 4);
      // Wraps the drift, so that a ripple leaving the country on the right comes in again on the
      // left.
      const float x = std::fmod(drifted, 2 * kCountryHalfWidth) - kCountryHalfWidth;
      const float across = random.between(-1, 1) * (kRiverHalfWidth - 3);
      const float shine = 0.4f + 0.3f * std::sin(drifted);
      patch(Rect::around({x, z + riverBend(x) + across}, {random.between(2, 5), 0.6f}),
            white.withAlpha(shine));
    }
  }

  void paintStream(float z, float halfWidth, Color shade) {
    constexpr float kStep = 4;
    const Color color = hazed(shade, z);
    const auto bank = [&](float x, float side) {
      return lineAt(z + riverBend(x) + side * halfWidth).at(x);
    };
    // Counts the steps from the middle to the side of the screen. The scale is taken beyond the
    // stream's middle, where it is smaller and more ground fits in. A screen 800 wide at a scale
    // of 10 shows 40 units to a side, which makes 10 steps, and one more covers the rounding.
    const int steps =
        static_cast<int>(screen::size().x / 2 / lineAt(z + 2 * halfWidth).scale / kStep) + 1;
    Vec2 near = bank(-kStep * static_cast<float>(steps), -1);
    Vec2 far = bank(-kStep * static_cast<float>(steps), 1);
    for (int i = 1 - steps; i <= steps; ++i) {
      const Vec2 nextNear = bank(kStep * static_cast<float>(i), -1);
      const Vec2 nextFar = bank(kStep * static_cast<float>(i), 1);
      // Where the edge of the view has pressed both banks onto one line, the piece has no height
      // and is left out.
      if (far.y > near.y) {
        fill({near, nextNear, nextFar, far}, color);
        feather(near, nextNear, 1, color);
        feather(far, nextFar, -1, color);
      }
      near = nextNear;
      far = nextFar;
    }
  }

  void paintBridge(float z) {
    constexpr int kPlanks = 10;
    constexpr float kPlankLength = 2 * kBridgeHalfLength / kPlanks;
    // The shadow on the water, laid before the planks. Being wider and moved by 1.4, it shows 2.4
    // beyond the right edge of the bridge and not at all on the left.
    patch(Rect::around({1.4f, z}, {2 * kBridgeHalfWidth + 2, 2 * kRiverHalfWidth}),
          rgb(0x10305c, 0.25f));
    for (int i = 0; i < kPlanks; ++i) {
      const float middle = z - kBridgeHalfLength + kPlankLength * (static_cast<float>(i) + 0.5f);
      // The beam is 0.6 longer than its plank and sticks out on the near side. As the planks are
      // laid from near to far, it also covers the end of the plank before and makes a dark joint.
      patch(Rect::around({0, middle - 0.3f}, {2 * kBridgeHalfWidth, kPlankLength + 0.6f}), kBeam);
      patch(Rect::around({0, middle}, {2 * kBridgeHalfWidth - 0.6f, kPlankLength}),
            i % 2 == 0 ? kPlank : kDarkPlank);
      for (const float side : {-1.f, 1.f}) {
        const Vec2 rail{side * (kBridgeHalfWidth - 0.4f), middle};
        patch(Rect::around(rail, {1.8f, kPlankLength + 0.6f}), kBeam);
        patch(Rect::around(rail, {1.1f, kPlankLength + 0.6f}), kRail);
      }
    }
  }

  // An upright rectangle is near enough to the true shape, and is copied rather than mapped.
  void paintDecal(const Decal& decal) {
    const Vec2 half = decal.size / 2.f;
    if (decal.z + half.y < view_.nearZ || decal.z - half.y > view_.farZ) {
      return;
    }
    // Both sides are measured at the decal's middle, which keeps them upright. The lower and upper
    // edges come from their own z, so the height still shortens with distance.
    const View::Line middle = lineAt(decal.z);
    const float left = middle.at(decal.x - half.x).x;
    const float right = middle.at(decal.x + half.x).x;
    if (right < 0 || left > screen::size().x) {
      return;
    }
    // The lower edge is not held to the view, so a decal slides out at the bottom instead of being
    // squashed there. The upper edge is held to `farZ`.
    const float bottom = view_.line(decal.z - half.y).middle.y;
    const float top = lineAt(decal.z + half.y).middle.y;
    if (top - bottom >= 1) {
      canvas_.stretch(*decal.picture,
                      {Vec2(left, bottom), {right, bottom}, {right, top}, {left, top}},
                      decal.color);
    }
  }

  Canvas& canvas_;
  const View& view_;
  std::vector<Slice> slices_;
};

}  // namespace

void paintGround(Canvas& canvas, const View& view) {
  GroundPainter(canvas, view).paint();
}

void paintBand(Canvas& canvas, float bottom, float top, Color color) {
  const float right = screen::size().x;
  canvas.shape({Vec2(0, bottom), {right, bottom}, {right, top}, {0, top}},
               {color, color, color, color});
}

void paintButterflies(Canvas& canvas, const View& view) {
  constexpr float kSpacing = 42;
  constexpr float kFadeLength = 120;
  const Picture* picture = art::require("title_butterfly");
  // Homes lie at multiples of 42 along the road, so the same butterflies are found again as the
  // view scrolls, with nothing stored between frames.
  for (int i = static_cast<int>(view.nearZ / kSpacing);
       static_cast<float>(i) * kSpacing < view.farZ; ++i) {
    const float home = static_cast<float>(i) * kSpacing;
    if (!stretchOf(segmentAt(home)).butterflies) {
      continue;
    }
    // Adding the home to the clock gives each butterfly its own phase; otherwise they would all
    // fly in step.
    const float time = Time::now() + home;
    const View::Line line = view.line(home + 14 * std::sin(time * 0.43f));
    const float x =
        (i % 2 == 0 ? 26.f : -26.f) + 12 * std::sin(time * 0.31f) + 2 * std::sin(time * 1.9f);
    const float height = 7 + 1.5f * std::sin(time * 3.1f);
    // Narrows the picture to between 0.3 and 1 of its width, which looks like beating wings.
    const float flap = 0.65f + 0.35f * std::sin(time * 17);
    canvas.transform = Affine::of(line.at(x) + Vec2(0, height * line.scale), 0,
                                  Vec2(flap, 1) * 0.5f * line.scale * kUnitsPerPixel);
    // Measured from the home, so the wandering does not make it flicker. With `farZ` at 400 a
    // butterfly is solid up to 280, half faded at 310 and gone from 340 on.
    const float alpha =
        1 - glm::smoothstep(view.farZ - kFadeLength, view.farZ - kFadeLength / 2, home);
    canvas.picture(*picture, {}, Color{}.withAlpha(alpha));
  }
}

}  // namespace quillby::road
