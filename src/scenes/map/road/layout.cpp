/*
 * Turns the table of first levels into world positions along z. startOf builds the segment starts
 * once, pathX bends the road between them, and placeNodes walks that road to spread nodes and
 * stones, which layout() keeps from its first use on. The starts must not depend on pathX, because
 * pathX reads them. Segments and levels count from 1, and the tables are read with at(), which
 * throws for a number outside them.
 */
#include "scenes/map/road/layout.h"

#include "data/game_data.h"
#include "map/road/button_click_script.h"

namespace quillby::road {
namespace {

constexpr float kLengthPerLevel = 20.5f;
/// The road before a segment's first node and after its last.
constexpr float kLeadIn = 76;
constexpr float kLeadOut = 30;
/// Only two segments are sure to be loaded, so each must be longer than the view is deep.
constexpr float kShortestSegment = 540;
constexpr float kGateAfterRiver = 21;
constexpr float kCastleAfterRiver = 120;

struct Layout {
  std::vector<Vec3> nodes;
  std::vector<Vec2> stones;
};

/// Spaces a segment's nodes evenly along the road as it is seen, with a stone between each two.
void placeNodes(int segment, Layout& layout) {
  constexpr float kSample = 0.25f;
  const float first = startOf(segment) + kLeadIn;
  const int samples = static_cast<int>((startOf(segment + 1) - kLeadOut - first) / kSample);
  std::vector<float> travelled{0};
  for (int i = 0; i < samples; ++i) {
    const float z = first + kSample * static_cast<float>(i);
    // Lengths along z count half because of kSlant, so a step of 0.25 adds 0.125 on a straight
    // stretch and more in a bend. Nodes therefore lie closer in z where the road winds.
    travelled.push_back(travelled.back() +
                        std::hypot(pathX(z + kSample) - pathX(z), kSample * kSlant));
  }
  // Ten levels make 19 places: the even ones, 0 to 18, take the ten nodes and the odd ones the
  // nine stones.
  const int places = 2 * (firstLevelOf(segment + 1) - firstLevelOf(segment)) - 1;
  for (int place = 0; place < places; ++place) {
    const float way = travelled.back() * static_cast<float>(place) / static_cast<float>(places - 1);
    const auto sample = std::ranges::lower_bound(travelled, way) - travelled.begin();
    const float z = first + kSample * static_cast<float>(sample);
    if (place % 2 == 0) {
      layout.nodes.emplace_back(pathX(z), 0, z);
    } else {
      layout.stones.emplace_back(pathX(z), z);
    }
  }
}

const Layout& layout() {
  static const Layout kLayout = [] {
    Layout made;
    for (int segment = 1; segment < kCastleSegment; ++segment) {
      placeNodes(segment, made);
    }
    return made;
  }();
  return kLayout;
}

}  // namespace

int firstLevelOf(int segment) {
  return segment < kCastleSegment ? LevelSceneLoadingMap::kFirstLevels.at(segment - 1)
                                  : Commondata::GameTotalLevelNumber + 1;
}

float startOf(int segment) {
  static const auto kStarts = [] {
    std::array<float, kSegmentCount + 1> starts{ButtonClickScript::button1_z - kLeadIn};
    for (int each = 1; each <= kSegmentCount; ++each) {
      // Thirty levels have 29 gaps: 76 + 29 * 20.5 + 30 = 700.5. Up to 21 gaps the minimum of 540
      // wins, as it does from the castle on, where gaps is -1.
      const auto gaps = static_cast<float>(firstLevelOf(each + 1) - firstLevelOf(each) - 1);
      starts[each] = starts[each - 1] +
                     std::max(kShortestSegment, kLeadIn + gaps * kLengthPerLevel + kLeadOut);
    }
    return starts;
  }();
  return kStarts.at(segment - 1);
}

int segmentAt(float z) {
  int segment = 1;
  while (segment < kSegmentCount && z >= startOf(segment + 1)) {
    ++segment;
  }
  return segment;
}

// Two waves of unlike lengths, so that no bend repeats. The road straightens for each bridge.
float pathX(float z) {
  const int segment = segmentAt(z);
  const float along = z - startOf(segment);
  // This is 0 for the first 30 units of a segment, for its last 12 and from pathEndZ() on, so a
  // gate 21 units in can stand at x = 0.
  const float freedom = glm::smoothstep(30.f, 100.f, along) *
                        glm::smoothstep(12.f, 70.f, startOf(segment + 1) - z) *
                        glm::smoothstep(0.f, 40.f, pathEndZ() - z);
  const float swing = 17.5f + 2.5f * std::sin(z / 67);
  return freedom * swing * std::sin(z / 19 + 0.7f * std::sin(z / 83));
}

float pathEndZ() {
  return startOf(kCastleSegment) + kCastleAfterRiver;
}

float riverBend(float x) {
  return 4 * std::sin(x / 15) * glm::smoothstep(4.f, 24.f, std::abs(x));
}

Vec3 nodePlace(int level) {
  // Segments and places are laid in ascending order, so level n is at index n - 1.
  return layout().nodes.at(level - 1);
}

Vec3 gatePlace(int segment) {
  return {0, 0, startOf(segment) + kGateAfterRiver};
}

Vec3 chestPlace(int segment) {
  return {-24, 0, startOf(segment) + 56};
}

const std::vector<Vec2>& steppingStones() {
  return layout().stones;
}

}  // namespace quillby::road
