#include "scenes/map/panels/map_hint.h"

#include "map/panels/level_scen_guide_manager.h"
#include "scenes/kit/widgets.h"
#include "scenes/map/map_bars.h"

namespace quillby {

using namespace widgets;

void buildMapHint(Object& root, const MapBottomBar& bar) {
  // Its twins of the bottom bar's buttons keep to the bar.
  Object& hint = *pinnedAboveBanner(root, "MapHint");
  // Over the start panel, which may open while the hint is up.
  hint.sortingOrder = order::kPanel - 3;
  auto& guide = hint.add<LevelScenGuideManager>();
  guide.bottomBar = bar.manager;

  // The figure is placed from this group's origin, such that she stands left of the button.
  Object& group = *screenCover(hint.addChild("Panel"), "SpriteLabelBg", {.order = 0});
  group.place({36, -56});
  sprite(group, "bubble", "bubble", {.size = Vec2(440, 110), .at = {-36, 0}});
  guide.label = label(group, "label", "", {.size = 24, .wrap = 380, .at = {-36, 2}});
  Object& figure = group.addChild("SpriteMan");
  sprite(figure, "tail", "bubble_tail", {.at = {34, 32}});
  character(figure, "heroine", {.rig = "heroine", .scale = 0.85f, .at = {0, -178}})->play("point");

  const std::array features{bar.spin, bar.milestones, bar.missions};
  constexpr std::array kNames{"bgspin", "bgsnow", "bgcookie"};
  for (std::size_t i = 0; i < features.size(); ++i) {
    // A twin of the bar's button, which the veil does not cover.
    const Ref<Button> feature = features.at(i);
    const Object& original = feature->object();
    Object& spot = hint.addChild(kNames.at(i), original.localPosition);
    spot.hide();
    rays(spot, "rays", {.size = 190});
    roundButton(spot, "button",
                {.icon = original.child("icon").require<Sprite>().name(),
                 .hue = Hue::Cream,
                 .size = original.require<BoxCollider>().size.x,
                 .caption = original.child("caption").require<Label>().text})
        ->onClick(guide, &LevelScenGuideManager::closeGuideLayer)
        .onClick([feature] { feature->clicked.raise(); });
    bob(sprite(spot, "arrow", "guide_arrow", {.scale = 0.8f, .at = {0, 46}})->object(), 7, 0.9f);
  }
}

}  // namespace quillby
