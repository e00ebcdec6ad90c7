#include "map/road/level_scene_loading_map.h"
#include "scenes/kit/widgets.h"
#include "scenes/level/ui/level_panels.h"

namespace quillby {

void buildLevelBackdrop(Object& scene, int level) {
  constexpr std::array kStretches{"orchard", "meadow", "beach",  "forest",
                                  "autumn",  "snow",   "canyon", "twilight"};
  const auto begun = std::ranges::count_if(LevelSceneLoadingMap::kFirstLevels, [level](int first) {
    return first <= std::max(level, 1);
  });
  widgets::backdrop(scene, fmt::format("backdrop_{}", kStretches.at(begun - 1)));
}

}  // namespace quillby
