#pragma once

#include "platform/platform.h"

namespace quillby {

/// Pins its object to a corner, an edge or the centre of what the board's camera sees.
class AnchorMultiResolution : public Component {
 public:
  // clang-format off
  enum class ScreenAnchor {
    TopLeft, TopCenter, TopRight,
    CenterLeft, Center, CenterRight,
    BottomLeft, BottomCenter, BottomRight,
  };
  // clang-format on

  ScreenAnchor anchor = ScreenAnchor::Center;
  /// Screen pixels from the anchor towards the middle.
  float pixelInsetX = 0;
  float pixelInsetY = 0;
  /// A further shift in world units.
  float xTransform = 0;
  float yTransform = 0;
  /// What is used when there is no orthographic main camera.
  Ref<Object> mainCamera;
  float orthoSize = 1;

  void onStart() override { setAnchor(); }
  void setAnchor();
};

/// Puts a container at the top of the screen's safe area.
class UIPosition : public Component {
 public:
  enum class UIType { ToolkitUI, EngineUI };

  UIType CurrentUIType = UIType::ToolkitUI;
  float UIWidth = screen::kDesignSize.x;
  Vec3 Offset{0};
  Ref<Object> ContainerToolkitUI;
  Ref<Object> ContainerEngineUI;
  /// Where the latter hangs across the screen: 0 left, 0.5 in the middle, 1 right.
  float anchorMinX = 0.5f;

  void onStart() override;
  void SetToolkitUI();
  void SetEngineUI();

 private:
  [[nodiscard]] float safeTop() const;
};

/// Enlarges a background until it covers a screen of other proportions than the design's.
class CameraAdjust : public Component {
 public:
  float width = screen::kDesignSize.x;
  float height = screen::kDesignSize.y;
  bool IsSetBg = false;
  Ref<Object> BgTrans;
  Vec3 BgScale{1};

  void onStart() override;
};

/// Holds the interface's camera to the proportions of the design screen.
class CameraAdapt : public Component {
 public:
  Ref<Camera> toolkitCamera;

  void onCreate() override;
};

}  // namespace quillby
