#include "scenes/map/flat_map_scene.h"

#include "scenes/kit/widgets.h"

namespace quillby {

void buildFlatMapScene(Object& scene) {
  widgets::backdrop(scene, "backdrop_meadow");
  widgets::interfaceRoot(scene);
}

}  // namespace quillby
