#include "scenes/loading/loading_scene.h"

#include "map/menu/load_scene_script.h"
#include "platform/motion/motion_set.h"
#include "scenes/kit/widgets.h"
#include "scenes/map/road/layout.h"
#include "scenes/menu/title_art.h"

namespace quillby {
namespace {

/// While the bar runs, reads one of the motions that the screens after it use in each frame, and
/// lays out the map's road, so that no screen's first frame waits for them.
class ReadAhead : public Component {
 public:
  void onUpdate() override {
    if (next_ == 0) {
      road::nodePlace(1);
    }
    if (next_ < names_.size()) {
      MotionSet::load(names_[next_++]);
    }
  }

 private:
  std::vector<std::string> names_ = MotionSet::names();
  std::size_t next_ = 0;
};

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
  bar->object().add<ReadAhead>();
  Object& thumb = bar->object().addChild("thumb");
  character(thumb, "heroine", {.rig = "heroine", .scale = 0.62f, .at = {0, 14}})
      ->object()
      .add<Walker>();
  bar->thumb = thumb;
  pulse(label(root, "text", "Loading...", {.style = kNumberText, .at = {0, -296}})->object());
}

}  // namespace quillby
