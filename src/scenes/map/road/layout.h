#pragma once

#include "map/road/level_scene_loading_map.h"

/// The country that both maps show. The road runs along z on the ground y = 0 and winds in x. Each
/// segment begins in the middle of a river, with a bridge and a gate.
namespace quillby::road {

inline constexpr int kSegmentCount = LevelSceneLoadingMap::kSegmentCount;
/// The segment after the last level, where the road ends at the castle.
inline constexpr int kCastleSegment = LevelSceneLoadingMap::kFirstLevels.size() + 1;

/// World units for each design pixel of a picture.
inline constexpr float kUnitsPerPixel = 1 / 6.3f;
/// How much shorter a length along the road looks than one across it, in the middle of the view.
inline constexpr float kSlant = 0.5f;
inline constexpr float kPathHalfWidth = 5.6f;
inline constexpr float kRiverHalfWidth = 11;
/// How far the scenery reaches to each side: enough for the horizon of a very wide window.
inline constexpr float kCountryHalfWidth = 300;

/// The z at which a segment begins; one past the last gives the end of the country.
float startOf(int segment);
int segmentAt(float z);
/// The levels of a segment are those from its first up to the next segment's first.
int firstLevelOf(int segment);

float pathX(float z);
float pathEndZ();
/// How far the river's middle lies from the start of its segment.
float riverBend(float x);
Vec3 nodePlace(int level);
Vec3 gatePlace(int segment);
/// Where the chest of free coins stands, near the gate.
Vec3 chestPlace(int segment);
/// The stepping stones between the nodes, as x and z, in the order of the road.
const std::vector<Vec2>& steppingStones();

}  // namespace quillby::road
