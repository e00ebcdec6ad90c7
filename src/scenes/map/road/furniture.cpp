/*
 * Makes the things that stand on the map's road, such as numbers, stars, gates and the player's
 * pin, as children of a given parent. It also picks a button's picture from the player's progress.
 * `LevelShape` later swaps that picture for boss and timed levels, once at most and only when the
 * button comes near the view.
 */
#include "scenes/map/road/furniture.h"

#include "data/game_data_manager.h"
#include "data/level/level_map_manager.h"
#include "scenes/kit/widgets.h"
#include "scenes/map/road/stretches.h"

namespace quillby::road {

using namespace widgets;

namespace {

bool isNearView(const Object& object) {
  const Camera& camera = *Camera::of(object.effectiveLayer());
  const auto seen = camera.project(object.position());
  // In perspective the depth alone decides, even for an object off to the side. In a flat view the
  // limit is 1.5 screen heights from the middle, which is one whole screen beyond either edge.
  if (camera.perspective) {
    return seen.depth > 0 && seen.depth < camera.farDepth;
  }
  return std::abs(seen.screen.y - screen::size().y / 2) < screen::size().y * 1.5f;
}

}  // namespace

void LevelShape::onUpdate() {
  if (!isNearView(object())) {
    return;
  }
  // Switched off before the file is read, so that a level which fails to load is not tried again
  // in each frame.
  setEnabled(false);
  try {
    const LevelGoals goals = LevelMapManager::load(level_).goals;
    const bool boss = goals.isBossGame || goals.isAttackBearGame;
    if (boss || goals.isTimerGame) {
      // Keeps the ending and changes the shape: "node_passed" becomes "node_boss_passed". The name
      // must contain an underscore. A boss level with a timer counts as a boss.
      const std::string& plain = face_->name();
      face_->set(fmt::format("node_{}{}", boss ? "boss" : "timed", plain.substr(plain.rfind('_'))));
    }
  } catch (const LevelFileError& error) {
    logging::debug("plain button: {}", error.what());
  }
}

std::string openLookOf(int level) {
  const int next = GameDataManager::Instance->getCurrentLevelNum();
  if (level == next) {
    return "node_current";
  }
  return level < next ? "node_passed" : "node_open";
}

Ref<Label> addNumber(Object& button, std::string name) {
  return label(button, std::move(name), "",
               {.style = {.size = 25, .outline = 2.8f},
                .outlineColor = rgb(0x3a2410),
                .fit = {48, 0},
                .at = {0, 2}});
}

Ref<Sprite> addStar(Object& parent, std::string name, int index, std::string_view picture) {
  // `index` runs from 0 to 2; `at` throws for anything else.
  constexpr std::array kPlaces{Vec2(-24, -23), Vec2(0, -29), Vec2(24, -23)};
  return sprite(parent, std::move(name), picture, {.at = kPlaces.at(index)});
}

void addHalo(Object& button) {
  pulse(sprite(button, "halo", "node_ring", {.at = {0, -10}})->object(), 0.2f, 1.4f);
}

Object& addGate(Object& parent, int segment) {
  Object& gate = sprite(parent, "gate", "map_gate", {.scale = 0.85f})->object();
  label(gate, "title", stretchOf(segment).title, {.size = 16, .fit = {92, 0}, .at = {0, 156}});
  return gate;
}

Object& addPin(Object& parent) {
  Object& pin = sprite(parent, "pin", "map_pin", {.scale = 0.8f})->object();
  sprite(pin, "portrait", "avatar_default", {.size = Vec2(60), .at = {0, 46}});
  return pin;
}

}  // namespace quillby::road
