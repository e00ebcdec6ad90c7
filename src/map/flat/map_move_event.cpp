/*
 * Moves the board up and down by wheel, mouse or touch, between `min_y` and `max_y`. Each frame
 * handles the wheel, then notes whether a new press landed on the board, and hands a press that
 * did to one of two ways of dragging. By touch the board itself follows step by step; without
 * touches only its pose shifts, and the release writes the new place. So `pressbeginPoint` is the
 * height of the last frame in the first way, and that of the press in the second.
 */
#include "map/flat/map_move_event.h"

#include "data/game_data_manager.h"
#include "data/settings.h"
#include "platform/outside/desktop.h"

namespace quillby {
namespace {

constexpr float kUnitsPerPixel = 0.002f;
constexpr float kPixelsPerNotch = 130;

float bounded(float height) {
  return std::clamp(height, MapMoveEvent::min_y, MapMoveEvent::max_y);
}

}  // namespace

void MapMoveEvent::initMapPosition() {
  const int level =
      std::min(GameDataManager::Instance->getCurrentLevelNum(), Commondata::GameTotalLevelNumber);
  if (const Object* button = map->find(std::to_string(level))) {
    // The board goes down as far as the button sits up, hence the sign. A button at 700 gives
    // -700, and one at 6000 is held to -5600.
    object().localPosition.y = -std::clamp(button->localPosition.y, 0.f, kTravel);
  }
}

void MapMoveEvent::onUpdate() {
  if (Time::scale() == 0) {
    return;
  }
  if (Input::wheel() != 0 && owns(pick(Input::pointer()))) {
    // One notch of 1 moves the board by -130 pixels, which is -0.26 in the world.
    setHeight(bounded(heightAfter(-Input::wheel() * kPixelsPerNotch)));
  }
  if (Input::pointerPressed()) {
    tap_.press();
    pressed_ = owns(Input::pressedObject());
    pressbeginPoint = Input::pointer().y;
  }
  if (!pressed_) {
    return;
  }
  if (Input::touches().empty()) {
    DesktopUpdate();
  } else {
    MobileUpdate();
  }
  // Read after the drag step, so that the frame of the release still gets there and can settle the
  // board.
  pressed_ = Input::pointerHeld();
}

void MapMoveEvent::MobileUpdate() {
  // A board that stands at a bound must not count as beyond it through rounding.
  constexpr float kRounding = 1e-3f;
  const float height = object().position().y;
  // The exchange makes this frame's height the start of the next step. A pointer that went from
  // 100 to 150 gives a step of 50 pixels, or 0.1 in the world.
  const float step = Input::pointer().y - std::exchange(pressbeginPoint, Input::pointer().y);
  if (!Input::pointerHeld()) {
    setHeight(bounded(height));
  } else if (std::abs(height - bounded(height)) < kRounding) {
    // A step may carry the board past a bound. It then stays there until the release brings it
    // back.
    setHeight(heightAfter(step));
  }
}

// The board moves when the button is let go. Until then its pose shows where it will be.
void MapMoveEvent::DesktopUpdate() {
  const float height = bounded(heightAfter(Input::pointer().y - pressbeginPoint));
  if (!Input::pointerHeld()) {
    setHeight(height);
  }
  // The offset is in the parent's units, so the distance in the world is divided by the parent's
  // scale. After a release the board already stands at `height`, which brings the offset back to
  // 0.
  object().pose.offset.y = (height - object().position().y) / object().parent()->worldScale().y;
}

void MapMoveEvent::openUrl() {
  openLink(Settings::current().websiteUrl);
}

bool MapMoveEvent::owns(const Object* target) const {
  return target != nullptr && (target == &object() || target->isUnder(object()));
}

float MapMoveEvent::heightAfter(float pixels) const {
  return object().position().y + pixels * kUnitsPerPixel;
}

void MapMoveEvent::setHeight(float world) {
  Vec3 position = object().position();
  position.y = world;
  object().setPosition(position);
}

}  // namespace quillby
