/*
 * Paints the backdrop above the horizon and the weather over the whole window, both as functions
 * of the clock and the camera's z. Climate::at picks the two stretches to blend and their share,
 * and the painters turn that share into colours, opacity and height. Nothing is stored between
 * frames: stars, clouds and drifting things are drawn from fixed seeds each time, so they keep
 * their places and only the time and z move them.
 */
#include "scenes/map/road/sky.h"

#include "scenes/map/road/ground.h"
#include "scenes/map/road/layout.h"
#include "scenes/map/road/stretches.h"

namespace quillby::road {
namespace {

/// One climate gives way to the next over this much road.
constexpr float kChangeLength = 90;
// In design pixels.
constexpr float kSkyHeight = 250;
constexpr float kSkylineScale = 1;
constexpr float kSkylineSunk = 8;

Color faded(float alpha) {
  return Color{}.withAlpha(alpha);
}

void put(Canvas& canvas, std::string_view name, Vec2 at, float scale, Color color) {
  // Callers pass an alpha of 0 for what is out of sight, such as the moon by day, and this spares
  // the draw.
  if (color.a > 0) {
    canvas.picture(*art::require(name), {{scale, 0}, {0, scale}, at}, color);
  }
}

/// Where something that has come `way` is, if it leaves the window on one side and comes back on
/// the other.
float wrapped(float way, float span) {
  // The result runs from -span / 2 to span / 2. glm::mod rounds down, so a negative way works too:
  // -100 in a span of 800 gives 700 - 400 = 300.
  return glm::mod(way, span) - span / 2;
}

/// How many things to draw, for one on the design screen.
int forWindow(int count) {
  const Vec2 share = screen::visibleSize() / screen::kDesignSize;
  return static_cast<int>(static_cast<float>(count) * share.x * share.y);
}

void paintGradient(Canvas& canvas, float horizonY, const Climate& climate) {
  constexpr int kBands = 50;
  const auto heightOf = [&](int band) {
    // Neighbouring bands share this rounded edge, so no gap or overlap shows between them. The
    // lowest starts 2 pixels under the horizon.
    return std::round(horizonY +
                      kSkyHeight * screen::density() * static_cast<float>(band) / kBands) -
           2;
  };
  for (int band = 0; band <= kBands; ++band) {
    // The lowest tenth keeps the pure low colour.
    const float up = glm::smoothstep(0.1f, 1.f, static_cast<float>(band) / kBands);
    paintBand(canvas, heightOf(band), band < kBands ? heightOf(band + 1) : screen::size().y,
              mix(climate.blend(&Stretch::skyLow), climate.blend(&Stretch::skyTop), up));
  }
}

void paintLights(Canvas& canvas, float night) {
  const Vec2 room{screen::visibleSize().x / 2, screen::visibleSize().y / 2 - 150};
  // The same seed in each frame gives every star the same place, rate and size, as long as the
  // draws keep their order.
  Random random(1);
  for (int star = forWindow(30); night > 0 && star > 0; --star) {
    const Vec2 at{random.between(-room.x, room.x), random.between(70, room.y)};
    const float twinkle = 0.6f + 0.4f * std::sin(Time::now() * random.between(1, 3) + at.x);
    put(canvas, "spark", at, random.between(0.08f, 0.2f), faded(night * twinkle));
  }
  // As night goes from 0 to 1 the sun sinks from 142 to 42 and the moon climbs from 40 to 130,
  // each fading against the other.
  put(canvas, "map_sun", {100, 142 - 100 * night}, 0.72f + 0.015f * std::sin(Time::now() * 1.5f),
      faded(1 - night));
  put(canvas, "map_moon", {-110, 40 + 90 * night}, 0.9f, faded(night));
}

void paintClouds(Canvas& canvas, float night, float z) {
  const Color shade = mix(faded(0.92f), rgb(0xb8a0e8, 0.4f), night);
  Random random(2);
  const int count = forWindow(5);
  const float span = screen::visibleSize().x + 200;
  for (int i = 0; i < count; ++i) {
    const float size = random.between(0.5f, 0.85f);
    // Steps of 0.382 of the span spread the clouds without bunching: 0, 0.382, 0.764, then 0.146
    // after wrapping. Size scales the speed, so big clouds seem nearer.
    const float way = span * static_cast<float>(i) * 0.382f + (Time::now() * 9 + z * 0.12f) * size;
    const float height = random.between(90, screen::visibleSize().y / 2 - 200);
    put(canvas, fmt::format("map_cloud_{}", i % 3), {wrapped(way, span), height}, size, shade);
  }
}

void paintBirds(Canvas& canvas, float alpha) {
  constexpr std::array kFlock{Vec2(0, 0), Vec2(-34, 13), Vec2(-46, -12)};
  // The 800 beyond the window's width keeps the flock out of sight for a while between two
  // crossings.
  const float lead = wrapped(Time::now() * 42 + 500, screen::visibleSize().x + 800);
  const Affine sky = canvas.transform;
  for (const Vec2& place : kFlock) {
    const float time = Time::now() + place.x;
    canvas.transform =
        sky * Affine::of(place + Vec2(lead, 128 + 5 * std::sin(time * 2)), 0, Vec2(0.36f));
    for (const RigPart& part : art::rig("title_bird")) {
      const float flap = part.name == "wing" ? std::sin(time * 13) : 1;
      canvas.picture(*art::require(part.sprite), {{1, 0}, {0, flap}, part.pivot}, faded(alpha));
    }
  }
  canvas.transform = sky;
}

void paintSkyline(Canvas& canvas, const Stretch& stretch, float alpha) {
  const std::string name = fmt::format("{}_horizon", stretch.name);
  const float width = art::require(name)->frame.size().x * kSkylineScale;
  // Enough for any width: a window of 3.1 pictures gives 1.55, rounded to 2, so five copies, and
  // one of 2.9 gives 1 and so three.
  const int copies = static_cast<int>(std::lround(screen::visibleSize().x / width / 2));
  for (int copy = -copies; copy <= copies; ++copy) {
    // Opacity is full from an alpha of 0.5 up, so during a change at least one of the two skylines
    // is solid while one sinks and the other rises.
    put(canvas, name, {width * static_cast<float>(copy), -kSkylineSunk - 50 * (1 - alpha)},
        kSkylineScale, faded(std::min(1.f, 2 * alpha)));
  }
}

void paintDrift(Canvas& canvas, const Drift& drift, float alpha, float z) {
  const Picture& picture = *art::require(drift.sprite);
  // One size more on each side, so that things wrap round outside the window.
  const Vec2 span = screen::visibleSize() + 2 * drift.size;
  Random random(3);
  for (int left = forWindow(22); alpha > 0 && left > 0; --left) {
    const float nearness = random.between(0.55f, 1.15f);
    const float time = Time::now() + random.between(0, 500);
    const Vec2 way{random.between(0, span.x) + time * 12 * nearness + 16 * std::sin(time * 1.1f),
                   -(time * drift.fall + z * 2) * nearness};
    const float scale = drift.size * nearness / picture.frame.size().x;
    canvas.picture(picture,
                   {{scale, 0}, {0, scale}, {wrapped(way.x, span.x), wrapped(way.y, span.y)}},
                   drift.color.withAlpha(alpha * (0.65f + 0.3f * std::sin(time * 2))));
  }
}

}  // namespace

Climate Climate::at(float z) {
  // Segments past the castle count as the castle's, so the climate stays as it is there. In a new
  // segment the share is 0 at its start, 0.5 after 45 units and 1 from 90 on.
  const int segment = std::min(segmentAt(z), kCastleSegment);
  return {&stretchOf(segment - 1), &stretchOf(segment),
          glm::smoothstep(0.f, kChangeLength, z - startOf(segment))};
}

Color Climate::blend(Color Stretch::* color) const {
  return mix(from->*color, to->*color, share);
}

void paintSky(Canvas& canvas, float horizonY, float z) {
  const Climate climate = Climate::at(z);
  const float night =
      glm::mix(climate.from->night ? 1.f : 0.f, climate.to->night ? 1.f : 0.f, climate.share);
  canvas.transform = Affine::of({screen::size().x / 2, horizonY}, 0, Vec2(screen::density()));
  paintGradient(canvas, horizonY, climate);
  paintLights(canvas, night);
  paintClouds(canvas, night, z);
  // Neighbours of the same stretch share one skyline, which must stand still instead of sinking
  // and rising at the border.
  const float arrived = climate.from == climate.to ? 1 : climate.share;
  paintSkyline(canvas, *climate.to, arrived);
  paintSkyline(canvas, *climate.from, 1 - arrived);
  paintBirds(canvas, 1 - night);
}

void paintWeather(Canvas& canvas, float z) {
  const Climate climate = Climate::at(z);
  // The origin is the middle of the window, because wrapped() gives places on both sides of 0.
  canvas.transform = Affine::of(screen::size() / 2.f, 0, Vec2(screen::density()));
  paintDrift(canvas, climate.from->drift, 1 - climate.share, z);
  paintDrift(canvas, climate.to->drift, climate.share, z);
}

}  // namespace quillby::road
