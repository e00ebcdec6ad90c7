/*
 * Fills a segment with props and decals by seeded random tries, and poses the props when they are
 * drawn. Scenery::of runs a Scatter on the first request for a segment and keeps the result.
 * Within a run, fixtures, landmarks and scattered things share one list of claimed ground, and a
 * try that finds no room is dropped. All tries draw from one random sequence, so adding, removing
 * or reordering a draw changes whatever comes later in that segment.
 */
#include "scenes/map/road/scenery.h"

#include <map>

#include "scenes/map/road/layout.h"
#include "scenes/map/road/stretches.h"

namespace quillby::road {
namespace {

using Life = Prop::Life;

constexpr float kRowSpacing = 3;
/// The first segment also dresses the near bank of its river.
constexpr float kForeground = 90;
/// What a phone's screen shows is dressed more closely than the far sides.
constexpr float kWaysideHalfWidth = 62;
constexpr float kLandmarkSpacing = 125;
constexpr float kWindmillHub = 138;

/// Throws the scenery of a segment onto the ground, the biggest first, and keeps what finds room.
class Scatter {
 public:
  explicit Scatter(int segment)
      : segment_(segment),
        stretch_(stretchOf(segment)),
        from_(startOf(segment) - (segment == 1 ? kForeground : 0)),
        to_(startOf(segment + 1)),
        random_(segment) {}

  Scenery run() {
    // These claims are entered without a test, so they must come before anything that calls
    // claim(), or the gate and the chest could be overgrown.
    placeFixtures();
    placeLandmarks();
    // The numbers are tries for each 100 units of road: by the wayside, and all over the country.
    scatter(5, 6, [&](Vec2 at) { lay(stretch_.plots, at, true); });
    scatter(0, 1, [&](Vec2 at) { stand(stretch_.landmarks, at, Life::Still); });
    scatter(4, 4, [&](Vec2 at) { stand(stretch_.sights, at, Life::Still); });
    scatter(16, 36, [&](Vec2 at) { stand(stretch_.trees, at, Life::Sways); });
    scatter(4, 4, [&](Vec2 at) { stand(stretch_.animals, at, Life::Hops, 0.85f); });
    scatter(4, 0, [&](Vec2 at) { stand(stretch_.sights, at, Life::Still); });
    scatter(34, 16, [&](Vec2 at) { stand(stretch_.plants, at, Life::Still, 0.8f); });
    scatter(16, 22, [&](Vec2 at) { lay(stretch_.patterns, at, false); });
    // Under the other decals.
    scatter(60, 60, [&](Vec2 at) { addGrain(at); });
    // Grain was added last, so the reversal puts it at the front of the list, and the plots at the
    // back.
    std::ranges::reverse(scenery_.decals);
    // The map runs in ascending z, which gives the order from near to far that Scenery promises.
    for (auto& [z, props] : rows_) {
      scenery_.rows.push_back({z, std::move(props)});
    }
    return std::move(scenery_);
  }

 private:
  struct Claim {
    float x;
    float radius;
  };

  // claim() searches only as far as this allows for, so a stored radius above it could be
  // overlooked.
  static constexpr float kWidestClaim = 18;

  void placeFixtures() {
    const Vec3 chest = chestPlace(segment_);
    claims_.emplace(chest.z, Claim{chest.x, 11});
    // A second circle, 16 units nearer to the viewer, keeps props from standing in front of the
    // chest.
    claims_.emplace(chest.z - 16, Claim{chest.x, 11});
    claims_.emplace(gatePlace(segment_).z, Claim{0, 17});
    if (segment_ <= kCastleSegment) {
      rows_[startOf(segment_) - 1].push_back({art::require("beach_boat"), 44, 0.6f, Life::Sails});
    }
    if (segment_ == kCastleSegment) {
      rows_[pathEndZ() - 2].push_back({art::require("clouds_castle"), 0, 1.5f});
      claims_.emplace(pathEndZ(), Claim{-12, kWidestClaim});
      claims_.emplace(pathEndZ(), Claim{12, kWidestClaim});
    }
  }

  /// Each goes as close to the road as it can, on alternate sides.
  void placeLandmarks() {
    const int count = static_cast<int>((to_ - from_) / kLandmarkSpacing);
    for (int i = 0; i < count; ++i) {
      const float side = i % 2 == 0 ? 1 : -1;
      const float z = startOf(segment_) + 70 + kLandmarkSpacing * static_cast<float>(i);
      const Stretch::Names one{stretch_.landmarks[i % stretch_.landmarks.size()]};
      // Each step outwards also draws a new z and size, so a landmark gets up to 160 tries between
      // 22 and 62, and is left out if all fail.
      for (float out = 22; out < kWaysideHalfWidth; out += 0.25f) {
        if (stand(one, {side * out, z + random_.between(0, 80)}, Life::Still)) {
          break;
        }
      }
    }
  }

  void scatter(float wayside, float country, const std::function<void(Vec2)>& place) {
    for (const auto& [tries, reach] :
         {std::pair(wayside, kWaysideHalfWidth), std::pair(country, kCountryHalfWidth)}) {
      // A rate of 5 on a segment 600 units long gives 30 tries, not 30 things. The country pass
      // covers the wayside too.
      for (int left = static_cast<int>(tries * (to_ - from_) / 100); left > 0; --left) {
        place({random_.between(-reach, reach), random_.between(from_, to_)});
      }
    }
  }

  bool stand(const Stretch::Names& names, Vec2 at, Life life, float scale = 1) {
    const std::string_view name = random_.pick(names);
    const Picture* picture = art::require(fmt::format("{}_{}", stretch_.name, name));
    const float size = scale * random_.between(0.76f, 0.96f);
    const Vec2 extent = Vec2(picture->box.size().x / 2, picture->box.max.y) * size * kUnitsPerPixel;
    at.y = std::round(at.y / kRowSpacing) * kRowSpacing;
    const float radius = extent.x * 0.8f;
    // A prop hides the ground behind it, so the road is checked further back the taller it is: 10
    // units of height at z = 100 check from 96 to 124. claim() must come last, because it records
    // the place as soon as it succeeds.
    if (!isDry(at, 3) ||
        !clearsRoad(at.x, extent.x * 0.9f, at.y - 4, at.y + extent.y / kSlant * 1.2f) ||
        !claim(at, radius)) {
      return false;
    }
    rows_[at.y].push_back({picture, at.x, size, name == "balloon" ? Life::Floats : life});
    if (name == "windmill") {
      // Pushed after the mill, so that PropRow::draw paints the sails over it.
      rows_[at.y].push_back({art::require("meadow_windmill_sails"), at.x, size, Life::Turns});
    }
    return true;
  }

  void lay(const Stretch::Names& names, Vec2 at, bool keptFree) {
    const Picture* picture =
        art::require(fmt::format("{}_decal_{}", stretch_.name, random_.pick(names)));
    // Longer than they are drawn, or the slant would flatten them to slivers.
    const Vec2 size =
        picture->box.size() * kUnitsPerPixel * Vec2(1, 1.5f) * random_.between(0.8f, 1.05f);
    const Vec2 half = size * (keptFree ? 0.5f : 0.36f);
    const bool crowded = std::ranges::any_of(scenery_.decals, [&](const Decal& other) {
      // At 0.45 instead of a half, edges may overlap a little: two decals 20 wide are crowded only
      // when their centres are less than 18 apart in x, and likewise in z.
      const Vec2 apart = glm::abs(Vec2(other.x, other.z) - at) - (other.size + size) * 0.45f;
      return apart.x < 0 && apart.y < 0;
    });
    if (!crowded && isDry(at, half.y) && clearsRoad(at.x, half.x, at.y - half.y, at.y + half.y) &&
        (!keptFree || claim(at, half.x))) {
      scenery_.decals.push_back({picture, at.x, at.y, size});
    }
  }

  void addGrain(Vec2 at) {
    if (isDry(at, 2) && clearsRoad(at.x, 2, at.y - 2, at.y + 2)) {
      const bool dark = random_.range(0, 3) > 0;
      scenery_.decals.push_back(
          {art::require(stretch_.grassy ? "map_tuft" : "map_speckles"), at.x, at.y,
           Vec2(3, 4) * random_.between(0.8f, 1.2f),
           dark ? stretch_.groundDark * rgb(0xd8dcd8) : mix(stretch_.groundLight, {}, 0.3f)});
    }
  }

  [[nodiscard]] bool isDry(Vec2 at, float margin) const {
    // Taking off the bend makes both rivers straight, so one distance serves for any x. With a
    // margin of 3 a thing stays over 16 units from the middle of the water.
    const float z = at.y - riverBend(at.x);
    const float bank = kRiverHalfWidth + 2 + margin;
    return std::abs(z - startOf(segment_)) > bank && z < to_ - bank;
  }

  static bool clearsRoad(float x, float halfWidth, float fromZ, float toZ) {
    // From kWaysideHalfWidth outwards the loop doesn't run at all, since the road swings no more
    // than 20 from the middle. Beyond pathEndZ() there is no road to keep clear.
    for (float z = fromZ; std::abs(x) < kWaysideHalfWidth && z < std::min(toZ, pathEndZ());
         z += 3) {
      if (std::abs(pathX(z) - x) < halfWidth + kPathHalfWidth + 1.5f) {
        return false;
      }
    }
    return true;
  }

  bool claim(Vec2 at, float radius) {
    constexpr float kDepthWeight = 0.7f;
    // Depth counts for less than width, so the search must reach further in z than the radii: (8 +
    // 18) / 0.7 is about 37 units each way for a radius of 8.
    const float reach = (radius + kWidestClaim) / kDepthWeight;
    for (auto other = claims_.lower_bound(at.y - reach);
         other != claims_.end() && other->first < at.y + reach; ++other) {
      const Vec2 apart{other->second.x - at.x, (other->first - at.y) * kDepthWeight};
      if (glm::length(apart) < radius + other->second.radius) {
        return false;
      }
    }
    claims_.emplace(at.y, Claim{at.x, radius});
    return true;
  }

  int segment_;
  const Stretch& stretch_;
  float from_;
  float to_;
  Random random_;
  /// Both by z.
  std::multimap<float, Claim> claims_;
  // stand() rounds z to multiples of kRowSpacing, so props that are close in depth get exactly
  // equal keys and share a row.
  std::map<float, std::vector<Prop>> rows_;
  Scenery scenery_;
};

/// Props are shifted and squashed rather than turned or mirrored, which is slow without a GPU.
Affine poseOf(const Prop& prop, float time) {
  Vec2 shift{prop.x / kUnitsPerPixel, 0};
  float stretch = 0;
  switch (prop.life) {
    case Life::Still:
      break;
    case Life::Sways:
      stretch = 0.014f * std::sin(time * 1.7f);
      break;
    case Life::Hops: {
      // Two hops, and then a rest.
      const float beat = std::fmod(time, 3.4f) / 0.4f;
      const float hop = beat < 2 ? std::abs(std::sin(glm::radians(180 * beat))) : 0;
      shift.y = 11 * hop;
      stretch = 0.08f * hop + 0.02f * std::sin(time * 4);
      break;
    }
    case Life::Floats:
      shift.y = 26 + 12 * std::sin(time * 0.9f);
      break;
    case Life::Sails:
      shift += Vec2(70 * std::sin(time * 0.2f), 2 * std::sin(time * 2.2f) - 12);
      break;
    case Life::Turns:
      // The sails turn about their own origin, which is lifted to the hub. The height is
      // multiplied by the size, so they stay on the mill when the row shrinks.
      return Affine::of(shift + Vec2(0, kWindmillHub * prop.size), time * -28, Vec2(prop.size));
  }
  return {{prop.size * (1 - stretch), 0}, {0, prop.size * (1 + stretch)}, shift};
}

}  // namespace

const Scenery& Scenery::of(int segment) {
  static std::array<std::optional<Scenery>, kSegmentCount> made;
  // An entry is never rebuilt or moved, so callers may hold references to its rows, as the
  // segments' paint functions do.
  auto& scenery = made.at(segment - 1);
  if (!scenery) {
    scenery = Scatter(segment).run();
  }
  return *scenery;
}

void PropRow::draw(Canvas& canvas, float shrink) const {
  // Half the window in design pixels, with 200 to spare for wide pictures and for a boat that
  // sails up to 70 from its place.
  const float reach = screen::size().x / 2 / canvas.transform.xAxis.x + 200;
  for (Prop prop : props) {
    prop.size *= shrink;
    if (std::abs(prop.x) < reach * kUnitsPerPixel) {
      // Its place gives each prop a beat of its own.
      canvas.picture(*prop.picture, poseOf(prop, Time::now() + std::abs(prop.x) + z));
    }
  }
}

}  // namespace quillby::road
