#include "scenes/loading/loading_scene.h"

#include "map/menu/load_scene_script.h"
#include "scenes/kit/widgets.h"
#include "scenes/menu/title_art.h"

namespace quillby {
namespace {

/// Sets its character walking on the spot.
class Walker : public Component {
 public:
  void onStart() override { object().require<Animator>().play("walk"); }
};

}  // namespace

void buildLoadingScene(Object& scene) {
  using namespace widgets;
  Object& root = *interfaceRoot(scene);
  buildTitleGarden(root);
  tween::scale(buildLogo(root).setScale(0.4f), 1, 1).ease(Ease::OutElastic);

  const auto bar = progressBar(root, "bar", {.width = 360, .height = 36, .at = {0, -250}});
  bar->object().add<LoadSceneScript>();
  Object& thumb = bar->object().addChild("thumb");
  character(thumb, "heroine", {.rig = "heroine", .scale = 0.62f, .at = {0, 14}})
      ->object()
      .add<Walker>();
  bar->thumb = thumb;
  pulse(label(root, "text", "Loading...", {.style = kNumberText, .at = {0, -296}})->object());
}

}  // namespace quillby
