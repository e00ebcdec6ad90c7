/*
 * Steers the game by looking at what a tap can reach, doing one thing about it and looking again
 * after a short wait. `persist` is the loop behind the three journeys, which differ in their goal
 * and in what they do at a glance. Buttons are known by the ends of their paths, and levels by the
 * nodes on either kind of map. A journey that does not arrive throws, with the reachable paths in
 * the message.
 */
#include "playtest/soak/wayfinding.h"

#include <span>

#include "data/game_data_manager.h"
#include "engine/game_manager.h"
#include "level_ui/game_ui_manager.h"
#include "map/flat/button_sprite.h"
#include "map/flat/map_move_event.h"
#include "map/road/bend_raycast.h"
#include "map/road/node_controls.h"
#include "playtest/bot/bot.h"

namespace quillby {
namespace {

/// Between two looks at the screen.
constexpr float kGlanceSeconds = 0.5f;
// At half a second each, this allows 200 seconds of waiting.
constexpr int kMostGlances = 400;
/// The map opens some of its panels by itself, this long after it has loaded at the latest.
constexpr float kMapSettleSeconds = 2;

// The ends of the paths of buttons, the most wanted first.
constexpr std::array kWaysToMap{"/ok",    "/OK",   "/Next",        "/Leave",  "/Quit",
                                "/close", "/done", "/later",       "/stay",   "/keep",
                                "/Pause", "/map",  "/bottom/play", "/button", "/back"};
// Ways out of the level, such as "/Leave", are absent, as the level is to go on. Case matters:
// "/Stay" does not match "/stay".
constexpr std::array kWaysToBoard{"/OK", "/close", "/Stay", "/Resume"};

bool isOnScreen(Vec2 point) {
  return Rect{{0, 0}, screen::size()}.contains(point);
}

bool tapFirstOf(Driver& game, std::span<const char* const> ways) {
  const std::vector<Object*> reachable = reachableObjects(game);
  // The order of the ways counts, not that of the objects. With both "/close" and "/Pause" within
  // reach, "/close" is tapped, so a panel is dealt with before the level is paused.
  for (const char* way : ways) {
    for (const Object* object : reachable) {
      if (object->path().ends_with(way)) {
        logging::debug("tap {}", object->path());
        game.tapAt(game.screenPoint(*object));
        return true;
      }
    }
  }
  return false;
}

/// Tries `act` at every glance until `isThere` holds.
void persist(Driver& game, std::string_view goal, const std::function<bool()>& isThere,
             const std::function<void()>& act) {
  // The goal is tested before the first act, so nothing is tapped by someone already there. After
  // 400 acts in vain the next look throws.
  for (int glance = 0; !isThere(); ++glance) {
    if (glance == kMostGlances) {
      std::string paths;
      for (const Object* object : reachableObjects(game)) {
        paths += fmt::format("\n  {}", object->path());
      }
      throw DriverError(fmt::format("no way to {} from the scene {}; within reach:{}", goal,
                                    scenes::currentName(), paths));
    }
    act();
    game.wait(kGlanceSeconds);
  }
}

void stepTowardsMap(Driver& game) {
  // With none of the listed buttons within reach in a running level, following the guide is the
  // way on.
  if (!tapFirstOf(game, kWaysToMap) && QVXUtils::gm) {
    followGuide(game);
  }
}

/// A node beyond the road's horizon has a place on the screen too, where no tap reaches it.
bool isInSight(const Driver& game, const Object& node) {
  const Vec2 point = game.screenPoint(node);
  if (!isOnScreen(point)) {
    return false;
  }
  // Whatever the interface has at this point takes the tap, so it must be the node itself. With
  // nothing there, the ray along the bent road decides, and it may hit a part below the node.
  if (const Object* top = pick(point)) {
    return top == &node;
  }
  const auto hit = BendRaycast::BentRayCast(Camera::main()->screenRay(point));
  return hit && hit->object->isUnder(node);
}

/// Taps the highest open level in sight, and tells whether there was one.
template <class Node>
bool tapHighest(Driver& game) {
  const int next = GameDataManager::Instance->getCurrentLevelNum();
  const Object* best = nullptr;
  for (const Node* each : scenes::root().getAllBelow<Node>()) {
    const Object& node = each->object();
    const int level = levelNamedBy(node);
    // Locked levels are passed over, and the costly look at the screen comes last. If level 12 is
    // the highest open one and 10, 11 and 13 are in sight, 11 is chosen.
    if (each->isLive() && level <= next && (best == nullptr || level > levelNamedBy(*best)) &&
        isInSight(game, node)) {
      best = &node;
    }
  }
  if (best != nullptr) {
    game.tapAt(game.screenPoint(*best));
  }
  return best != nullptr;
}

}  // namespace

std::vector<Object*> reachableObjects(const Driver& game) {
  std::vector<Object*> found;
  for (const BoxCollider* collider : scenes::root().getAllBelow<BoxCollider>()) {
    Object& object = collider->object();
    // Objects in the world count only if they have a button; those in higher layers need none.
    if (collider->isLive() &&
        (object.effectiveLayer() > Layer::World || object.get<Button>() != nullptr)) {
      // The object has to be the one picked at its own middle. One that is covered there is left
      // out, even if its edges show.
      if (const Vec2 point = game.screenPoint(object);
          isOnScreen(point) && pick(point) == &object) {
        found.push_back(&object);
      }
    }
  }
  return found;
}

bool isMapClear() {
  const Object* top = pick(screen::size() / 2.f);
  const auto* flatMap = scenes::findComponent<MapMoveEvent>();
  // The flat map itself lies under the middle of the screen, so finding it or a part of it there
  // does not mean that something covers the map.
  const bool isFlatMap = top != nullptr && flatMap != nullptr &&
                         (top == &flatMap->object() || top->isUnder(flatMap->object()));
  return scenes::currentName() == "map" && !scenes::isChanging() && (top == nullptr || isFlatMap);
}

void chooseLevel(Driver& game) {
  // One of the two node types belongs to the road and the other to the flat map. The second is
  // tried only if the first gave no tap.
  if (!tapHighest<ButtonControl>(game) && !tapHighest<ButtonSprite>(game)) {
    // The open levels are further back along the road.
    game.engine().input.push({.kind = InputEvent::Kind::Move, .position = screen::size() / 2.f});
    // The move queued above puts the pointer over the middle of the map before the wheel turns.
    game.send({.kind = InputEvent::Kind::Wheel, .position = screen::size() / 2.f, .wheel = -2});
  }
}

void goToMap(Driver& game) {
  persist(game, "the map", isMapClear, [&game] { stepTowardsMap(game); });
}

void goToLevel(Driver& game) {
  goToMap(game);
  // Panels that open by themselves get time to appear, so that they do not come between choosing a
  // level and starting it.
  game.wait(kMapSettleSeconds);
  const auto isInLevel = [] { return scenes::currentName() == "GameScene"; };
  persist(game, "a level", isInLevel, [&game] {
    // Looked for first, because `stepTowardsMap` would close the panel that choosing a level
    // opens. One glance thus opens the panel, and a later one starts the level.
    if (tapFirstOf(game, std::array{"/PanelPlay/body/play"})) {
      return;
    }
    if (!isMapClear()) {
      stepTowardsMap(game);
    } else if (Commondata::HeartNumber <= 0) {
      // Moves the calendar by the time that one heart takes, instead of playing through the wait.
      game.moveCalendar(ConfigData::every_heart_need_time);
    } else {
      chooseLevel(game);
    }
  });
}

void returnToBoard(Driver& game) {
  const auto isThere = [] {
    // A level has to be running, as `gm` is used without a test.
    return QVXUtils::gm->gameState == GameState::GameOver ||
           (Time::scale() != 0 && (Driver::isPlayersTurn() || isGuideWaiting()));
  };
  // When there is nothing to tap, the glance just passes, which gives falling pieces time to
  // settle.
  persist(game, "the board", isThere, [&game] { tapFirstOf(game, kWaysToBoard); });
}

}  // namespace quillby
