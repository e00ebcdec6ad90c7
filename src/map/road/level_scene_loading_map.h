#pragma once

#include "platform/platform.h"

namespace quillby {

/// The container of the map's segments. It starts with the two around the player's progress, and
/// keeps the books for the controllers, which load and drop the others.
class LevelSceneLoadingMap : public Component {
 public:
  static constexpr int kSegmentCount = 10;
  /// The first level of each segment that has levels. The segments after them are scenery.
  static constexpr std::array kFirstLevels{1, 44, 80, 101, 144, 180, 218, 244};

  static int segmentOf(int level);
  static std::string resourceOf(int segment) { return fmt::format("LevelSceneMap/Map{}", segment); }

  void onCreate() override;
  /// Builds a segment at once.
  void LoadMap(int segment);
  /// Removes a segment, if it is there.
  void dropMap(int segment);

  /// Whether a segment exists or is on its way.
  [[nodiscard]] bool getMap(int id) const { return Maps.at(id); }
  void setMap(int id, bool show) { Maps.at(id) = show; }
  /// Whether a segment's loading controller is in view, by the segment's number less one.
  [[nodiscard]] bool getTagInvisible(int id) const { return TagsInvisible.at(id); }
  void setTagInvisible(int id, bool show) { TagsInvisible.at(id) = show; }

 private:
  std::array<bool, kSegmentCount + 1> Maps{};
  std::array<bool, kSegmentCount - 1> TagsInvisible{};
};

}  // namespace quillby
