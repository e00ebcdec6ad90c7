#pragma once

#include <optional>

#include "platform/scene/object.h"

namespace quillby {

/// Shows one layer of the scene. Cameras draw in the order of their layers.
///
/// A perspective camera looks along z, tilted down by `pitch`, and bends the world with depth. It
/// draws each picture upright and facing the viewer, scaled by its distance; whatever is under an
/// object that draws something is laid flat on that object.
class Camera : public Component {
 public:
  /// A world point as the camera sees it.
  struct Projection {
    Vec2 screen{0};
    /// Screen pixels for each world unit there.
    float scale = 0;
    float depth = 0;
  };

  Camera(Layer shown, float designHalfHeight) : layer(shown), halfHeight(designHalfHeight) {}

  /// The live camera of a layer; null if none.
  static Camera* of(Layer layer);
  static Camera* main() { return of(Layer::World); }

  Layer layer;
  /// World units from the centre to the top of the design screen, when orthographic.
  float halfHeight;
  bool perspective = false;
  /// Degrees over the height of the design screen.
  float fieldOfView = 60;
  float pitch = 0;
  float nearDepth = 1;
  float farDepth = 1000;
  /// Pictures fade out over this much depth before `farDepth`.
  float fadeDepth = 0;
  /// How far a point at the depth `bendDistance` is shifted, in the camera's own axes. The shift
  /// grows with the square of the depth.
  Vec3 bendOffset{0};
  float bendDistance = 100;
  /// Keeps this width to height ratio for `visibleHalfSize` whatever the window's is.
  std::optional<float> aspect;

  /// Where the point is drawn, bend included.
  [[nodiscard]] Projection project(Vec3 world) const;
  [[nodiscard]] Vec2 worldToScreen(Vec3 world) const { return project(world).screen; }
  /// For an orthographic camera: the point under the pixel, at z = 0.
  [[nodiscard]] Vec3 screenToWorld(Vec2 screenPoint) const;
  /// The straight ray through the pixel; `unbend` turns its points into the ones drawn there.
  [[nodiscard]] Ray screenRay(Vec2 screenPoint) const;
  [[nodiscard]] Vec3 unbend(Vec3 seen) const;
  /// To and from the camera's own axes: x right, y up, z ahead.
  [[nodiscard]] Vec3 toView(Vec3 world) const;
  [[nodiscard]] Vec3 fromView(Vec3 view) const;
  /// For an orthographic camera: world units from the centre to the window's edges.
  [[nodiscard]] Vec2 visibleHalfSize() const;

  void onEnable() override;

 private:
  [[nodiscard]] Vec3 bendAt(float depth) const;
  [[nodiscard]] float focalLength() const;
};

/// The point of layer `to` that is drawn where `point` of layer `from` is.
Vec3 betweenLayers(Vec3 point, Layer from, Layer to);

}  // namespace quillby
