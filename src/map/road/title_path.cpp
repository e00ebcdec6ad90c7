/*
 * Puts the figure over the node before the current level, then either walks it to the current one
 * or sets it there at once, and ends in a bob. The static isMoved chooses the walk, and DogMove
 * clears it, so one request gives one walk.
 */
#include "map/road/title_path.h"

#include "data/game_data_manager.h"
#include "map/panels/level_scen_guide_manager.h"

namespace quillby {
namespace {

constexpr Vec3 kOverNode{0, 7, 0};
constexpr float kWalkSeconds = 1.5f;
constexpr float kBobAfterSeconds = 2;
constexpr float kBobHeight = 5;
constexpr float kBobSeconds = 1.5f;

}  // namespace

void TitlePath::onStart() {
  current_level = GameDataManager::Instance->getCurrentLevelNum();
  object().localPosition = placeOver(current_level - 1);
  // A due hint drops the walk altogether; it is not made up for at a later start.
  if (LevelScenGuideManager::dueHint() != LevelScenGuideManager::kNone) {
    isMoved = false;
  }
  if (isMoved) {
    DogMove();
  } else {
    object().localPosition = placeOver(current_level);
    doAnimation();
  }
}

void TitlePath::DogMove() {
  current_level = GameDataManager::Instance->getCurrentLevelNum();
  isMoved = false;
  // With 50 nodes, level 50 and those beyond it are placed on the last node without a walk.
  if (current_level >= std::ssize(path)) {
    object().localPosition = placeOver(current_level);
    doAnimation();
    return;
  }
  Tween& walk = tween::moveLocal(object(), placeOver(current_level), kWalkSeconds);
  if (figure) {
    walk.onDone(*figure, [figure = figure] { figure->play("wave"); });
    figure->play("walk");
  }
  start(playNextLevel(), "playNextLevel");
}

Routine TitlePath::playNextLevel() {
  // The bob swings from wherever the figure is when it starts, so this wait must outlast the walk:
  // 2 seconds against 1.5.
  co_await seconds(kBobAfterSeconds);
  doAnimation();
}

void TitlePath::doAnimation() {
  tween::move(object(), object().position() + Vec3(0, kBobHeight, 0), kBobSeconds).pingPong();
}

Object& TitlePath::nodeOf(int level) const {
  // Level 1 makes onStart ask for level 0, which is clamped to the first node.
  return *path.at(std::clamp(level, 1, static_cast<int>(path.size())) - 1);
}

Vec3 TitlePath::placeOver(int level) const {
  return nodeOf(level).localPosition + kOverNode;
}

}  // namespace quillby
