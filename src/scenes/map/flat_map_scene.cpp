#include "scenes/map/flat_map_scene.h"

#include "data/audio_player.h"
#include "data/game_data_manager.h"
#include "data/settings.h"
#include "level_ui/behaviours/timed_removal.h"
#include "map/economy/heart_panel_manager.h"
#include "map/flat/button_sprite.h"
#include "map/flat/map_move_event.h"
#include "map/panels/star_widgets.h"
#include "scenes/kit/widgets.h"
#include "scenes/map/map_interface.h"
#include "scenes/map/road/furniture.h"
#include "scenes/map/road/ground.h"
#include "scenes/map/road/layout.h"
#include "scenes/map/road/painting.h"
#include "scenes/map/road/scenery.h"
#include "scenes/map/road/sky.h"

namespace quillby {
namespace {

using namespace road;
using namespace widgets;

/// Design pixels for each unit of the board, which makes its travel meet its bounds in the world.
constexpr float kBoardScale =
    (MapMoveEvent::max_y - MapMoveEvent::min_y) / MapMoveEvent::kTravel / kInterfaceScale;
/// The next level to play starts this many design pixels below the middle of the screen.
constexpr float kFocusDrop = 90;
/// Room to scroll on from the last level to the castle, in the country's units.
constexpr float kRoomAfter = 110;

/// The board shows the same country as the other map, without perspective. This is the board's
/// height for a z.
float boardHeight(float z) {
  const float first = nodePlace(1).z;
  const float last = nodePlace(Commondata::GameTotalLevelNumber).z + kRoomAfter;
  return (z - first) / (last - first) * MapMoveEvent::kTravel;
}

/// Puts something that is drawn in design pixels on its place in the country.
Object& putAt(Object& object, Vec3 place) {
  object.localScale /= kBoardScale;
  return object.place({place.x / kUnitsPerPixel / kBoardScale, boardHeight(place.z)});
}

void paintCountry(Canvas& canvas) {
  // What stands this far below the window may still reach into it.
  constexpr float kTallestProp = 110;
  const Affine board = canvas.transform;
  const float pixel = screen::density();
  const float rise = board.yAxis.y * (boardHeight(1000) - boardHeight(0)) / 1000;
  const float nearZ = -board({0, boardHeight(0)}).y / rise;
  const View view{
      .line =
          [&](float z) { return View::Line{board({0, boardHeight(z)}), pixel / kUnitsPerPixel}; },
      .nearZ = nearZ - 2,
      .farZ = nearZ + screen::size().y / rise + 10};
  paintGround(canvas, view);
  for (int segment = segmentAt(view.farZ + 10); segment >= segmentAt(nearZ - kTallestProp);
       --segment) {
    const auto& rows = Scenery::of(segment).rows;
    // NOLINTNEXTLINE(modernize-loop-convert): from back to front.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
      if (row->z < view.farZ && row->z > nearZ - kTallestProp) {
        canvas.transform = Affine::of(view.line(row->z).middle, 0, Vec2(pixel));
        row->draw(canvas);
      }
    }
  }
  paintWeather(canvas, (view.nearZ + view.farZ) / 2);
}

Template clickEffect() {
  return {"click", [](Object& effect) {
            constexpr float kSeconds = 0.5f;
            effect.add<Sprite>("node_ring");
            effect.place({0, -10}).add<DestoryByMyself>();
            tween::scale(effect, 1.8f, kSeconds).ease(Ease::OutCubic);
            tween::fade(effect, 0, kSeconds);
          }};
}

void addButton(Object& map, int level, const Template& click) {
  Object& button = putAt(map.addChild(std::to_string(level)), nodePlace(level));
  const int next = GameDataManager::Instance->getCurrentLevelNum();
  if (level == next) {
    addHalo(button);
  }
  const auto face = sprite(button, "Background", "node_locked");
  addNumber(button, "Label");
  Object& group = button.addChild("Bg");
  auto& stars = button.add<ScoreStarFromMemory>();
  stars.stars_1 = addStar(group, "Sprite 1", 0, stars.emptyStar);
  stars.stars_2 = addStar(group, "Sprite 2", 1, stars.emptyStar);
  stars.stars_3 = addStar(group, "Sprite 3", 2, stars.emptyStar);

  auto& control = button.add<ButtonSprite>();
  control.audioPlayer = AudioPlayer::current;
  control.fullbg = level == next ? "node_current" : "node_open";
  control.emptybg = "node_locked";
  control.click = click;
  button.add<LevelShape>(level, face);
  button.add<BoxCollider>(kButtonSize, kButtonMiddle);
  button.add<Button>().onClick(control, &ButtonSprite::openPlayPanel);
}

}  // namespace

void buildFlatMapScene(Object& scene) {
  AudioPlayer::addTo(scene, {"music_map"});
  Object& root = *interfaceRoot(scene);
  const float top = MapMoveEvent::max_y / kInterfaceScale;
  Object& board = root.addChild("Easel", {0, top}).setScale(kBoardScale).addChild("Board");
  board.add<BoxCollider>(Vec2(4 * MapMoveEvent::kTravel));
  Object& map = board.addChild("map", {0, -(top + kFocusDrop) / kBoardScale});
  board.add<MapMoveEvent>().map = map;
  map.add<Painting>(Painting::Stance::Free, paintCountry);
  map.add<MapBubbtonTextureChange>().button_sprite_normal = "node_passed";

  const Template click = clickEffect();
  for (int level = Commondata::GameTotalLevelNumber; level >= 1; --level) {
    addButton(map, level, click);
  }
  for (int segment = 1; segment <= kCastleSegment; ++segment) {
    putAt(addGate(map, segment), gatePlace(segment));
  }
  const int next =
      std::min(GameDataManager::Instance->getCurrentLevelNum(), Commondata::GameTotalLevelNumber);
  Object& pin = addPin(putAt(map.addChild("Avatar"), nodePlace(next)));
  bob(pin.place({0, 24}));

  buildMapInterface(root, "PanelFreePet1");
  root.getBelow<HeartPanelManager>()->GameMap = board.require<MapMoveEvent>();
  if (!Settings::current().websiteUrl.empty()) {
    roundButton(root.child("TopBar"), "website",
                {.icon = "icon_info", .hue = Hue::Blue, .size = 52, .at = {-206, 244}})
        ->onClick(MapMoveEvent::openUrl);
  }
}

}  // namespace quillby
