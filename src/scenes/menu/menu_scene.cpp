#include "scenes/menu/menu_scene.h"

#include "scenes/kit/widgets.h"

namespace quillby {

void buildMenuScene(Object& scene) {
  widgets::backdrop(scene, "backdrop_room");
  widgets::interfaceRoot(scene);
}

}  // namespace quillby
