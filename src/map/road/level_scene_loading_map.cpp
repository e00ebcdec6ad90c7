/*
 * Creates and destroys copies of the map's segments, while Maps records which are present or
 * expected. The name given on creation is what dropMap searches for.
 */
#include "map/road/level_scene_loading_map.h"

#include "data/game_data_manager.h"

namespace quillby {
namespace {

std::string copyName(int segment) {
  return fmt::format("Map{}(Clone)", segment);
}

}  // namespace

// Counts the first levels that are not above the given one: 43 gives 1, 44 gives 2, 300 gives 8,
// and anything below 1 still gives 1.
int LevelSceneLoadingMap::segmentOf(int level) {
  return std::max(
      1, static_cast<int>(std::ranges::upper_bound(kFirstLevels, level) - kFirstLevels.begin()));
}

void LevelSceneLoadingMap::onCreate() {
  const int first = segmentOf(GameData::IsTest ? GameData::current_lv
                                               : GameDataManager::Instance->getCurrentLevelNum());
  LoadMap(first);
  LoadMap(first + 1);
}

void LevelSceneLoadingMap::LoadMap(int segment) {
  setMap(segment, true);
  resources::loadTemplate(resourceOf(segment)).create(&object()).name = copyName(segment);
}

void LevelSceneLoadingMap::dropMap(int segment) {
  setMap(segment, false);
  if (Object* copy = object().find(copyName(segment))) {
    copy->destroy();
  }
}

}  // namespace quillby
