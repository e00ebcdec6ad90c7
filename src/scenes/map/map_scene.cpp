#include "scenes/map/map_scene.h"

#include "scenes/kit/widgets.h"

namespace quillby {

void buildMapScene(Object& scene) {
  widgets::backdrop(scene, "backdrop_meadow");
  widgets::interfaceRoot(scene);
}

}  // namespace quillby
