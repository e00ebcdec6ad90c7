#include "scenes/level/board.h"

#include "data/settings.h"
#include "engine/board_layout.h"
#include "engine/game_manager.h"
#include "engine/kinds/structural_kinds.h"
#include "engine/visual_manager.h"
#include "goals/winning_conditions.h"
#include "scenes/kit/widgets.h"
#include "scenes/level/effects.h"
#include "scenes/level/goal_views.h"
#include "scenes/level/kinds/kinds.h"

namespace quillby {
namespace {

constexpr float kCameraHalfHeight = 25;
constexpr float kCellSize = 3.2f;
constexpr int kHexagonRimLayers = 3;
constexpr int kSelectionOrder = 2;
constexpr int kJarOrder = 3;
constexpr Vec2 kFlyingGoalSize{46, 46};

Template cellBackground(const char* picture) {
  return {picture, [picture](Object& cell) { cell.add<Sprite>(picture); }};
}

/// Hexagons bring their own rim: three layers, each of which lies under all the cells' next one.
void buildHexagonBackground(Object& cell) {
  cell.add<Sprite>("cell_hex");
  for (int layer = 0; layer < kHexagonRimLayers; ++layer) {
    cell.add<Sprite>(fmt::format("cell_hex_rim_{}", layer)).order = layer - kHexagonRimLayers;
  }
}

Object& buildSelectionMarker(Object& board) {
  Object& marker = board.addChild("DianjiTishikuang").setScale(kBoardUnitsPerPixel);
  marker.add<Sprite>("selection");
  marker.sortingOrder = kSelectionOrder;
  tween::swell(marker, 1.08f, 0.4f).ease(Ease::InOutSine).pingPong();
  marker.hide();
  return marker;
}

Object& buildJar(Object& board) {
  Object& stage = board.addChild("Refreash").setScale(kBoardUnitsPerPixel);
  stage.sortingOrder = kJarOrder;
  Object& jar = widgets::character(stage, "GuanZi", {.rig = "jar", .at = {0, 40}})->object();

  Object& title = stage.addChild("title", {0, -165});
  widgets::sprite(title, "ribbon", "ribbon_blue", {.scale = 0.85f});
  widgets::localisedLabel(title, "text", "No more moves",
                          {.style = widgets::kTitleText, .size = 28, .at = {0, 8}});
  title.add<DialogMotion>().inOnEnable = true;

  auto& animation = stage.add<ResetBoardAnimation>();
  animation.title = title;
  animation.guanzi = jar.findBelow("guanzi");
  animation.guanzigai = jar.findBelow("guanzigai");
  stage.hide();
  return stage;
}

/// A column falls as one, and the loops look at the board every other frame or so.
void setPace(GameManager& gm) {
  gm.delayedGravity = false;
  gm.gameUpdateSpeed = 0.05f;
  gm.matchCheckSpeed = 0.05f;
  gm.gemSwitchSpeed = 0.15f;
  gm.gravityDropSpeed = 0.15f;
}

void setSceneValues(GameManager& gm) {
  const Settings& settings = Settings::current();
  gm.boardType = settings.boardType;
  gm.currentGravity = settings.gravity;
  gm.newPieceMode = settings.newPieceMode;
  gm.usingPoolManager = settings.pooling;
  gm.size = kCellSize;
  // The pictures have their margin drawn in.
  gm.paddingPercentage = 0;
  // For the authoring grid. Without padding, the padded boxes would only hide the cells.
  gm.showCorners = gm.showGrid = true;
  gm.showPaddedTile = gm.paddingPercentage > 0;
  gm.eliminatePreStartMatch = true;
  setPace(gm);
  gm.flyupSprite =
      Template("FlyingGoal", [](Object& copy) { copy.add<Sprite>().size = kFlyingGoalSize; });
}

void buildKinds(GameManager& gm) {
  gm.pieceManager = gm.object().addChild("PieceManager");
  gm.panelManager = gm.object().addChild("PanelManager");
  gm.subPanelManager = gm.object().addChild("SubPanelManager");
  addPieceKinds(*gm.pieceManager);
  addPanelKinds(*gm.panelManager);
  addWallKinds(*gm.subPanelManager);
  // The holes' skins are the rim of a square board.
  gm.panelKind<EmptyPanel>()->hasNoSkin = gm.isHexagon();
  gm.panelKind<EmptyNoFallingPanel>()->hasNoSkin = gm.isHexagon();
}

}  // namespace

// Callbacks run in the order of building: the driver reads the level before the music is chosen by
// it, and builds the board before the goals look at it.
Object& buildBoard(Object& scene) {
  scene.addChild("Main Camera").add<Camera>(Layer::World, kCameraHalfHeight);
  Object& board = scene.addChild(QVXUtils::gmPanelName);

  auto& gm = board.add<GameManager>();
  setSceneValues(gm);
  buildKinds(gm);
  gm.DianjiTishikuang = buildSelectionMarker(board);
  gm.Refreash = buildJar(board);

  auto& layout = board.add<BoardLayout>();
  layout.gm = gm;
  layout.wc = board.add<WinningConditions>();

  auto& visuals = board.add<VisualManager>();
  visuals.defaultSquareBackPanel = {cellBackground("cell_0"), cellBackground("cell_1")};
  visuals.defaultHexBackPanel = Template("cell_hex", buildHexagonBackground);

  fillEffects(board.add<CustomAnimations>());
  AudioPlayer::addTo(board, {"music_boss", "music_monster", "music_level"});
  wireGoals(board);
  return board;
}

}  // namespace quillby
