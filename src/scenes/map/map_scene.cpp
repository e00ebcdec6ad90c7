#include "scenes/map/map_scene.h"

#include "data/audio_player.h"
#include "data/game_data_manager.h"
#include "data/settings.h"
#include "map/panels/panel_manager.h"
#include "map/road/bend_raycast.h"
#include "map/road/button_click_script.h"
#include "map/road/title_path.h"
#include "scenes/kit/widgets.h"
#include "scenes/map/flat_map_scene.h"
#include "scenes/map/map_interface.h"
#include "scenes/map/road/furniture.h"
#include "scenes/map/road/ground.h"
#include "scenes/map/road/layout.h"
#include "scenes/map/road/painting.h"
#include "scenes/map/road/segments.h"
#include "scenes/map/road/sky.h"
#include "scenes/map/road/stretches.h"

namespace quillby {
namespace {

using namespace road;
using Stance = Painting::Stance;

constexpr float kCameraHeight = 105;
constexpr float kPitch = 46;
constexpr float kFieldOfView = 40;
/// With this bend the ground sinks out of sight 340 units deep, 160 pixels above the middle.
constexpr Vec3 kBend{0, -13.1f, 0};
/// Along z from the camera: the nearest ground that a tall window shows, the first node where the
/// scene puts the camera, and the horizon.
constexpr float kViewStart = -5;
constexpr float kNodeAhead = 152;
constexpr float kHorizonAhead = 380;
/// The sky is that of the country this far beyond the nearest ground.
constexpr float kClimateAhead = 280;
/// How far the camera may go back from the first level, and on from the last.
constexpr float kRoomBefore = 70;
constexpr float kRoomAfter = 135;

View viewOf(const Camera& camera) {
  const float z = camera.object().position().z;
  return {
      .line =
          [&camera](float at) {
            const auto seen = camera.project({0, 0, at});
            return View::Line{seen.screen, seen.scale};
          },
      .nearZ = z + kViewStart,
      .farZ = z + kHorizonAhead,
      .haze = Climate::at(z + kViewStart + kClimateAhead).blend(&Stretch::skyLow).withAlpha(0.3f)};
}

Camera& addCamera(Object& scene) {
  Object& object = scene.addChild("Main Camera");
  object.localPosition = {0, kCameraHeight, ButtonClickScript::button1_z - kNodeAhead};
  auto& camera = object.add<Camera>(Layer::World, 1);
  camera.perspective = true;
  camera.fieldOfView = kFieldOfView;
  camera.pitch = kPitch;
  camera.bendOffset = kBend;
  camera.nearDepth = 73;
  camera.farDepth = 420;
  camera.fadeDepth = 30;
  return camera;
}

/// The sky, the ground and the air, which go along with the camera.
void addCountry(const Camera& camera) {
  Object& eye = camera.object();
  const auto paint = [&](const char* name, int order,
                         void (*painter)(Canvas&, const View&)) -> Object& {
    Object& object = eye.addChild(name);
    object.sortingOrder = order;
    object.add<Painting>(Stance::Free,
                         [&camera, painter](Canvas& canvas) { painter(canvas, viewOf(camera)); });
    return object;
  };
  paint("sky", -1, [](Canvas& canvas, const View& view) {
    paintSky(canvas, view.line(view.farZ).middle.y, view.nearZ + kClimateAhead);
  });
  paint("air", 1, [](Canvas& canvas, const View& view) {
    paintButterflies(canvas, view);
    paintWeather(canvas, view.nearZ + kNodeAhead);
  });
  // The ground is sorted as if it stood at the horizon, so that it covers what has sunk behind it.
  // A wall there keeps taps from what it covers.
  Object& ground = paint("ground", 0, paintGround);
  ground.localPosition = {0, -kCameraHeight, kHorizonAhead};
  ground.add<BoxCollider>(Vec2(2 * kCountryHalfWidth, 2 * kCameraHeight));
}

/// Keeps its object on the ground while its parent bobs.
class Grounded : public Component {
 public:
  void onUpdate() override { object().localPosition.y = -object().parent()->position().y; }
};

Ref<TitlePath> addAvatar(Object& scene) {
  Object& marks = scene.addChild("Path");
  marks.hide();
  Object& avatar = scene.addChild("Avatar");
  auto& walker = avatar.add<TitlePath>();
  for (int level = 1; level <= Commondata::GameTotalLevelNumber; ++level) {
    walker.path.emplace_back(marks.addChild("mark"))->localPosition = nodePlace(level);
  }
  Object& pin = addPin(avatar);
  pin.localScale *= kUnitsPerPixel;
  pin.localPosition = {0, -3.5f, -0.5f};
  pin.add<Dwindles>();

  // The heroine waits on the side where she hides none of the road ahead.
  const int next = GameDataManager::Instance->getCurrentLevelNum();
  const float x = walker.nodeOf(next).localPosition.x;
  const float side = walker.nodeOf(next + 1).localPosition.x > x ? -1 : 1;
  Object& feet = avatar.addChild("feet", {side * 10, 0});
  feet.localPosition.z = -3;
  feet.add<Grounded>();
  walker.figure =
      widgets::character(feet, "heroine", {.rig = "heroine", .scale = 0.42f * kUnitsPerPixel});
  walker.figure->object().add<Dwindles>();
  return walker;
}

void addChests(Object& scene, PanelManager& panels) {
  Object& chests = scene.addChild("Chests");
  chests.hide();
  panels.videoAdsButton.emplace_back(chests);
  for (int segment = 1; segment < kCastleSegment; ++segment) {
    Object& chest =
        widgets::sprite(chests, "chest", "coins_5", {.scale = 0.62f * kUnitsPerPixel})->object();
    chest.localPosition = chestPlace(segment);
    widgets::bob(widgets::sprite(chest, "sign", "round_blue", {.at = {0, 84}})->object());
    widgets::sprite(chest.child("sign"), "icon", "icon_video", {.size = Vec2(42), .at = {0, 3}});
    chest.add<Dwindles>();
    addTapBox(chest, BendRaycast::kCoinTag, {120, 170}, {0, 30});
  }
}

}  // namespace

void buildMapScene(Object& scene) {
  if (Settings::current().mapFrontEnd == MapFrontEnd::Flat) {
    buildFlatMapScene(scene);
    return;
  }
  AudioPlayer& audio = AudioPlayer::addTo(scene, {"music_map"});
  Camera& camera = addCamera(scene);
  addCountry(camera);

  // Built before the segments, so that their controllers see where it has moved in the same frame.
  auto& scroll = camera.object().add<ButtonClickScript>();
  scroll.startTransform = scene.addChild("CameraStart");
  scroll.startTransform->localPosition.z = nodePlace(1).z - kNodeAhead + 30 - kRoomBefore;
  scroll.endTransform = scene.addChild("CameraEnd");
  scroll.endTransform->localPosition.z =
      nodePlace(Commondata::GameTotalLevelNumber).z - kNodeAhead + kRoomAfter;
  scroll.titlePath = addAvatar(scene);

  addSegmentTemplates(kViewStart);
  Object& map = scene.addChild("Map");
  map.add<LevelSceneLoadingMap>();
  map.add<BendRaycast>().ap = audio;

  addChests(scene, buildMapInterface(*widgets::interfaceRoot(scene), "PanelFreePet"));
}

}  // namespace quillby
