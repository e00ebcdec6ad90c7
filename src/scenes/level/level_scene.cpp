#include "scenes/level/level_scene.h"

#include "scenes/kit/widgets.h"

namespace quillby {

void buildLevelScene(Object& scene) {
  widgets::backdrop(scene, "backdrop_meadow");
  widgets::interfaceRoot(scene);
}

}  // namespace quillby
