#include "map/road/level_scene_loading_map.h"
#include "scenes/kit/widgets.h"
#include "scenes/level/ui/level_panels.h"
#include "scenes/map/road/stretches.h"

namespace quillby {

void buildLevelBackdrop(Object& scene, int level) {
  const road::Stretch& stretch = road::stretchOf(LevelSceneLoadingMap::segmentOf(level));
  widgets::backdrop(scene, fmt::format("backdrop_{}", stretch.name));
}

}  // namespace quillby
