/*
 * Picks the backdrop for a level and lays two patches of light on its ground. Both patches go to
 * the `PlayBgChoice` on the ground and start hidden.
 */
#include "level_ui/behaviours/play_bg_choice.h"
#include "map/road/level_scene_loading_map.h"
#include "scenes/kit/widgets.h"
#include "scenes/level/ui/level_panels.h"
#include "scenes/map/road/stretches.h"

namespace quillby {
namespace {

/// A patch of light on the ground where the figures stand.
Object& clearing(Object& ground, std::string name, float middle, float width) {
  const auto light = widgets::sprite(ground, std::move(name), "glow",
                                     {.size = Vec2(width, 56),
                                      .color = widgets::palette::kCream.withAlpha(0.7f),
                                      .at = {middle, 192}});
  light->stretched = true;
  light->object().hide();
  return light->object();
}

}  // namespace

void buildLevelBackdrop(Object& scene, int level) {
  // The level gives a segment of the map, the segment a stretch, and the stretch's name the
  // picture.
  const road::Stretch& stretch = road::stretchOf(LevelSceneLoadingMap::segmentOf(level));
  Object& ground = widgets::backdrop(scene, fmt::format("backdrop_{}", stretch.name))->object();
  auto& choice = ground.add<PlayBgChoice>();
  choice.Child = clearing(ground, "Child", 0, 190);
  // Wider and off centre to take in the pets: it spans -138 to 182, while the child's alone spans
  // -95 to 95.
  choice.ChildAndPets = clearing(ground, "ChildAndPets", 22, 320);
}

}  // namespace quillby
