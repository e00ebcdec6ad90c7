#include "scenes/map/road/segments.h"

#include "data/game_data_manager.h"
#include "map/road/bend_raycast.h"
#include "map/road/level_map_controller.h"
#include "map/road/node_controls.h"
#include "scenes/kit/widgets.h"
#include "scenes/map/road/furniture.h"
#include "scenes/map/road/layout.h"
#include "scenes/map/road/painting.h"
#include "scenes/map/road/scenery.h"

namespace quillby::road {
namespace {

using widgets::sprite;

float ahead(float z) {
  return z - Camera::main()->object().localPosition.z;
}

/// Things dwindle towards the horizon faster than perspective alone would have it. Otherwise they
/// would pile up there, where the ground is seen edge on, and hide the skyline.
float dwindling(float z) {
  constexpr float kSmallest = 0.5f;
  return glm::mix(1.f, kSmallest, glm::smoothstep(110.f, 400.f, ahead(z)));
}

/// Fades a node's number at the horizon, where it is too small to read and each one that overlaps
/// a picture costs two draw calls.
class FadesFarAway : public Component {
 public:
  void onCreate() override { onUpdate(); }
  void onUpdate() override {
    object().tint.a = 1 - glm::smoothstep(265.f, 300.f, ahead(object().position().z));
  }
};

void addNode(Object& segment, int level) {
  Object& node = segment.addChild(std::to_string(level)).setScale(kUnitsPerPixel);
  node.localPosition = nodePlace(level);
  // An object that draws, even nothing, has its children laid flat on it.
  node.add<Sprite>();
  const int next = GameDataManager::Instance->getCurrentLevelNum();
  if (level == next) {
    addHalo(node);
  }
  auto& control = node.add<ButtonControl>();
  control.thisLevelName = level;
  const auto locked = sprite(node, "locked", "node_locked");
  sprite(locked->object(), "lock", "node_lock", {.at = {0, 5}});
  const auto open = sprite(node, "open", openLookOf(level));
  control.locked0 = locked->object();
  control.unLocked0 = open->object();
  control.level_numtext = addNumber(node, "number");
  control.level_txt = control.level_numtext->object();
  control.level_txt->add<FadesFarAway>();
  node.add<LevelShape>(level, level <= next || GameData::IsTest ? open : locked);

  Object& group = node.addChild("stars");
  auto& stars = group.add<MapStarsControl>();
  stars.stars_1 = addStar(group, "star1", 0, "node_star")->object();
  stars.stars_2 = addStar(group, "star2", 1, "node_star")->object();
  stars.stars_3 = addStar(group, "star3", 2, "node_star")->object();
  node.add<Dwindles>();
  addTapBox(node, BendRaycast::kLevelTag, kButtonSize, kButtonMiddle);
}

void addController(Object& segment, int tag, bool isLoad, float viewStart) {
  auto& controller = segment.add<LevelMapController>();
  controller.Maptag = tag;
  controller.isLoad = isLoad;
  controller.viewFrom = tag == 1 ? 0 : startOf(tag) - viewStart;
  controller.viewTo = startOf(tag + 1) - viewStart;
  controller.LM = segment.parent()->get<LevelSceneLoadingMap>();
}

void buildSegment(Object& segment, int number, float viewStart) {
  if (number < kSegmentCount) {
    addController(segment, number, true, viewStart);
  }
  if (number > 1) {
    addController(segment, number - 1, false, viewStart);
  }
  Object& scenery = segment.addChild("scenery");
  for (const PropRow& row : Scenery::of(number).rows) {
    Object& object = scenery.addChild("row").setScale(kUnitsPerPixel);
    object.localPosition.z = row.z;
    object.add<Painting>(Painting::Stance::Upright,
                         [&row](Canvas& canvas) { row.draw(canvas, dwindling(row.z)); });
  }
  if (number <= kCastleSegment) {
    Object& gate = addGate(segment, number);
    gate.localPosition = gatePlace(number);
    gate.localScale *= kUnitsPerPixel;
    gate.add<Dwindles>();
  }
  for (int level = firstLevelOf(number); level < firstLevelOf(number + 1); ++level) {
    addNode(segment, level);
  }
}

}  // namespace

void Dwindles::onCreate() {
  fullSize_ = object().localScale;
  onUpdate();
}

void Dwindles::onUpdate() {
  object().localScale = fullSize_ * dwindling(object().position().z);
}

void addSegmentTemplates(float viewStart) {
  for (int number = 1; number <= kSegmentCount; ++number) {
    resources::addTemplate(LevelSceneLoadingMap::resourceOf(number),
                           {fmt::format("Map{}", number),
                            [=](Object& segment) { buildSegment(segment, number, viewStart); }});
  }
}

void addTapBox(Object& picture, std::string tag, Vec2 size, Vec2 middle) {
  // Near the camera a box shows its top and at the horizon its front, so one that is as deep as it
  // is high looks equally high everywhere: by this factor.
  constexpr float kSeenHeight = 1.44f;
  Object& object = picture.addChild("tap");
  object.tag = std::move(tag);
  auto& box = object.add<BoxCollider>();
  box.size = {size.x, Vec2(size.y / kSeenHeight)};
  box.centre = {middle.x, Vec2(middle.y / kSeenHeight)};
}

}  // namespace quillby::road
