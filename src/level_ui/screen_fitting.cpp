/*
 * Fits anchored objects, containers, backgrounds and the interface's camera to the screen's real
 * proportions. Each component computes its placement once as it starts, from the screen size and
 * its own fields.
 */
#include "level_ui/screen_fitting.h"

#include "data/game_data.h"

namespace quillby {

void AnchorMultiResolution::setAnchor() {
  const Camera* camera = Camera::main();
  if (camera == nullptr) {
    logging::warn("The main camera was not found: one must show the world layer.");
    logging::warn("If you do not want to use the camera, check the script comments for more info.");
  } else if (camera->perspective) {
    logging::warn("Camera is not set to orthographic!");
  } else {
    mainCamera = camera->object();
    orthoSize = camera->visibleHalfSize().y;
  }
  if (!mainCamera) {
    return;
  }
  const Vec2 half = screen::size() / 2.f;
  // The enum's order is a grid of three columns: TopRight is 2, giving column 2, row 0 and side
  // (1, 1); BottomLeft is 6, giving side (-1, -1).
  const int column = static_cast<int>(anchor) % 3;
  const int row = static_cast<int>(anchor) / 3;
  const Vec2 side(column - 1, 1 - row);
  const Vec2 inset{side.x > 0 ? -pixelInsetX : pixelInsetX,
                   side.y > 0 ? -pixelInsetY : pixelInsetY};
  // `orthoSize / half.y` turns pixels into world units: with 4.8 and 960, a pixel is 0.005 units.
  const Vec2 place = Vec2(mainCamera->position()) + (side * half + inset) * (orthoSize / half.y) +
                     Vec2(xTransform, yTransform);
  object().setPosition({place, object().position().z});
}

void UIPosition::onStart() {
  if (CurrentUIType == UIType::ToolkitUI) {
    SetToolkitUI();
  } else {
    SetEngineUI();
  }
}

float UIPosition::safeTop() const {
  const Vec2 size = screen::size();
  const float unsafe = size.y - GameData::SaveArea.size().y;
  // On a 1080 by 2400 screen with a safe height of 2300 and `UIWidth` 540, this is (1200 - 100) *
  // 540 / 1080 = 550, plus the offset.
  return (size.y / 2 - unsafe) * UIWidth / size.x + Offset.y;
}

void UIPosition::SetToolkitUI() {
  if (ContainerToolkitUI) {
    ContainerToolkitUI->localPosition = {Offset.x, safeTop(), Offset.z};
  }
}

void UIPosition::SetEngineUI() {
  if (ContainerEngineUI) {
    const bool known = anchorMinX == 0 || anchorMinX == 0.5f || anchorMinX == 1;
    // Anchor 0 with a width of 540 shifts by -270. An anchor other than these three gives 0 and
    // drops `Offset.x`.
    const float x = known ? Offset.x + (anchorMinX - 0.5f) * UIWidth : 0;
    ContainerEngineUI->localPosition = {x, safeTop(), Offset.z};
  }
}

void CameraAdjust::onStart() {
  if (IsSetBg && BgTrans) {
    const float rate1 = height / width;
    const float rate2 = screen::size().y / screen::size().x;
    // Larger over smaller is at least 1, so the background never shrinks: 1.5 against 2 gives
    // 1.33.
    BgTrans->localScale = BgScale * (std::max(rate1, rate2) / std::min(rate1, rate2));
  }
}

void CameraAdapt::onCreate() {
  if (toolkitCamera) {
    toolkitCamera->aspect = screen::kDesignSize.x / screen::kDesignSize.y;
  }
}

}  // namespace quillby
