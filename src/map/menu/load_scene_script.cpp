#include "map/menu/load_scene_script.h"

#include "data/game_data.h"

namespace quillby {
namespace {

constexpr int kMenuScene = 1;
/// The bar gains one of these steps in a frame at most.
constexpr int kBarSteps = 100;
/// The progress of a load that only waits to be let in.
constexpr float kLoaded = 0.9f;

}  // namespace

void LoadSceneScript::onCreate() {
  GameData::SaveArea = screen::safeArea();
}

void LoadSceneScript::onStart() {
  screen::keepAwake(true);
  LoadGame();
}

void LoadSceneScript::LoadGame() {
  stop("StartLoading_4");
  start(StartLoading_4(kMenuScene), "StartLoading_4");
}

Routine LoadSceneScript::StartLoading_4(int scene) {
  const auto load = scenes::loadAsync(scene);
  load->allowActivation = false;
  for (int step = 0; step < kBarSteps;) {
    const float target = load->progress < kLoaded ? load->progress : 1;
    if (static_cast<float>(step) < target * kBarSteps) {
      SetLoadingPercentage(static_cast<float>(++step) / kBarSteps);
    }
    co_await nextFrame();
  }
  load->allowActivation = true;
}

}  // namespace quillby
