#include "engine/visual_manager.h"
#include "level_ui/game_ui_manager.h"
#include "level_ui/hud_pop_up.h"
#include "scenes/kit/widgets.h"
#include "scenes/level/ui/level_panels.h"

namespace quillby {
namespace {

using namespace widgets;

constexpr int kAboveTheBoard = 500;

void buildHint(Object& marker) {
  // Behind the piece, and in front of the panels under it.
  marker.localPosition.z = 1;
  pulse(sprite(marker, "glow", "hint")->object(), 0.2f, 0.9f);
}

void buildPoints(Object& points) {
  points.sortingOrder = kAboveTheBoard;
  points.add<Label>("", kNumberText);
  points.add<HUDPopUp>();
}

void buildLevelSign(GameUIManager& gum) {
  Object& holder = gum.object().addChild("LevelLabel").setScale(kBoardUnitsPerPixel);
  holder.sortingOrder = kAboveTheBoard;
  // The holder stands in the frame of holes, and the sign hangs on the rim above it.
  Object& sign = holder.addChild("sign", {0, 12});
  sprite(sign, "board", "sign", {.size = Vec2(230, 64), .scale = 0.42f});
  label(sign, "word", "Level", {.style = kNumberText, .size = 14, .at = {-16, 1}});
  gum.LevelNum = label(sign, "number", "",
                       {.style = kNumberText, .size = 15, .color = palette::kGold, .at = {23, 1}});
  gum.LevelLabel = holder;
}

}  // namespace

void buildBoardMarkers(GameUIManager& gum) {
  gum.suggest_panel = Template("Suggest", buildHint);
  gum.object().require<VisualManager>().scoreHUD = Template("ScoreHUD", buildPoints);
  buildLevelSign(gum);
}

}  // namespace quillby
