#include "scenes/loading/loading_scene.h"

#include "scenes/kit/widgets.h"

namespace quillby {

void buildLoadingScene(Object& scene) {
  widgets::backdrop(scene, "backdrop_title");
  widgets::interfaceRoot(scene);
}

}  // namespace quillby
