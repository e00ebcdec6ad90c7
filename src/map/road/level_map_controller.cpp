#include "map/road/level_map_controller.h"

#include "map/road/level_scene_loading_map.h"

namespace quillby {
namespace {

/// Up to this segment, the one two ahead is dropped as well.
constexpr int kLastToDropAhead = 3;

}  // namespace

void LevelMapController::onUpdate() {
  const float z = Camera::main()->object().position().z;
  setInView(z >= viewFrom && z < viewTo);
}

void LevelMapController::setInView(bool inView) {
  if (std::exchange(inView_, inView) == inView || !LM) {
    return;
  }
  if (isLoad) {
    LM->setTagInvisible(Maptag - 1, inView);
  }
  if (inView && (isLoad || !LM->getTagInvisible(Maptag - 1))) {
    cameIntoView();
  }
}

void LevelMapController::cameIntoView() {
  LoadMap(Maptag);
  LoadMap(Maptag + 1);
  LM->dropMap(Maptag - 1);
  if (Maptag <= kLastToDropAhead) {
    LM->dropMap(Maptag + 2);
  }
}

void LevelMapController::LoadMap(int segment) {
  if (!LM->getMap(segment)) {
    LM->setMap(segment, true);
    // The container runs the load, which must not end with this controller's own segment.
    LM->start(LoadingMap(LM, segment), "LoadingMap");
  }
}

// The segment is there before the frame is drawn, however fast the camera moves.
Routine LevelMapController::LoadingMap(Ref<LevelSceneLoadingMap> container, int segment) {
  co_await endOfFrame();
  container->LoadMap(segment);
}

}  // namespace quillby
