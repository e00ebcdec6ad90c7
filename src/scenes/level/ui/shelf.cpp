/*
 * Builds the foot of the level screen: a plank for the boosters, laid out in board units, and a
 * pause corner pinned to the interface root. The row hangs from a bottom-centre anchor, and
 * keepFitted is handed setAnchor so that it can be placed anew. The manager receives both corner
 * buttons, and the caller gets the row.
 */
#include "level_ui/game_ui_manager.h"
#include "level_ui/screen_fitting.h"
#include "level_ui/small_behaviours.h"
#include "scenes/kit/widgets.h"
#include "scenes/level/ui/level_panels.h"

namespace quillby {

using namespace widgets;

Object& buildShelf(Object& scene, Object& root, GameUIManager& gum) {
  // Behind the board's pieces and the boosters' figures, which may pass over it.
  constexpr int kShelfOrder = -100;
  Object& holder = scene.addChild("Shelf").setScale(kBoardUnitsPerPixel);
  Object& row = holder.addChild("Boosters");
  auto& pin = row.add<AnchorMultiResolution>();
  pin.anchor = AnchorMultiResolution::ScreenAnchor::BottomCenter;
  // So that its children are placed in ordinary screen coordinates.
  pin.yTransform = screen::kDesignSize.y / 2 * kBoardUnitsPerPixel;
  keepFitted(row, [&pin] { pin.setAnchor(); });
  Object& plank = sprite(row, "plank", "shelf", {.size = Vec2(492, 80), .at = {0, -372}})->object();
  plank.add<SetRenderQueue>().renderQueue = SetRenderQueue::kUsualQueue + kShelfOrder;

  Object& corner = *pinned(root, "PauseCorner", Edge::Bottom);
  corner.sortingOrder = order::kHud;
  const Vec2 at{-203, kShelfRow - 6};
  // Pause and play share one place, so play starts hidden; the manager takes the pair with pause
  // first.
  const auto pause = roundButton(corner, "Pause", {.icon = "icon_pause", .size = 56, .at = at});
  const auto play = roundButton(corner, "Play", {.icon = "icon_play", .size = 56, .at = at});
  pause->onClick(gum, &GameUIManager::showPausePanel);
  play->onClick(gum, &GameUIManager::hidePausePanel);
  play->object().hide();
  gum.PauseButtons = {pause->object(), play->object()};
  return row;
}

}  // namespace quillby
