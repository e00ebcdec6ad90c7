/*
 * Converts points between the world, a camera's own axes and the screen, and finds the live camera
 * of a layer. Projecting turns a point into view axes, adds the bend in perspective, then scales
 * it about the screen centre. Projection and rays share one focal length, so drawing and picking
 * agree.
 */
#include "platform/render/camera.h"

#include <cmath>

#include "platform/device/screen.h"
#include "platform/scene/world.h"

namespace quillby {
namespace {

/// An orthographic ray starts this far before the plane z = 0.
constexpr float kRayStart = 250;

Vec3 tilted(Vec3 point, float degrees) {
  const Vec2 tilt = heading(degrees);
  return {point.x, point.y * tilt.x + point.z * tilt.y, point.z * tilt.x - point.y * tilt.y};
}

}  // namespace

Camera* Camera::of(Layer layer) {
  for (const auto& camera : World::current().cameras) {
    if (camera && camera->isLive() && camera->layer == layer) {
      return camera.get();
    }
  }
  return nullptr;
}

void Camera::onEnable() {
  auto& cameras = World::current().cameras;
  std::erase_if(cameras, [this](const auto& camera) { return !camera || camera.get() == this; });
  cameras.emplace_back(this);
}

// Screen pixels for each world unit: everywhere when orthographic, else at a depth of 1.
float Camera::focalLength() const {
  const float half = perspective ? std::tan(glm::radians(fieldOfView / 2)) : halfHeight;
  return screen::density() * screen::kDesignSize.y / 2 / half;
}

Vec3 Camera::toView(Vec3 world) const {
  return tilted(world - object().position(), pitch);
}

Vec3 Camera::fromView(Vec3 view) const {
  return object().position() + tilted(view, -pitch);
}

Vec3 Camera::bendAt(float depth) const {
  // At half of bendDistance the share is 0.5 and the shift a quarter of bendOffset.
  const float share = depth / bendDistance;
  return bendOffset * share * share;
}

Vec3 Camera::unbend(Vec3 seen) const {
  const Vec3 view = toView(seen);
  // This cancels the bend added in project exactly while bendOffset has no z, as the depth is then
  // the same before and after bending.
  return fromView(view - bendAt(view.z));
}

Camera::Projection Camera::project(Vec3 world) const {
  Vec3 view = toView(world);
  float scale = focalLength();
  if (perspective) {
    view += bendAt(view.z);
    // A positive nearDepth keeps points at or behind the camera from dividing by zero or flipping
    // over; the depth returned is not limited.
    scale /= glm::max(view.z, nearDepth);
  }
  return {screen::size() / 2.f + Vec2(view) * scale, scale, view.z};
}

Vec3 Camera::screenToWorld(Vec2 screenPoint) const {
  return {Vec2(object().position()) + (screenPoint - screen::size() / 2.f) / focalLength(), 0};
}

Ray Camera::screenRay(Vec2 screenPoint) const {
  if (!perspective) {
    return {screenToWorld(screenPoint) - Vec3{0, 0, kRayStart}, {0, 0, 1}};
  }
  const Vec3 view{screenPoint - screen::size() / 2.f, focalLength()};
  return {object().position(), tilted(glm::normalize(view), -pitch)};
}

Vec2 Camera::visibleHalfSize() const {
  if (aspect) {
    return {halfHeight * *aspect, halfHeight};
  }
  return screen::size() / 2.f / focalLength();
}

Vec3 betweenLayers(Vec3 point, Layer from, Layer to) {
  // Both layers need a live camera, and the target an orthographic one, as the result lies at z =
  // 0.
  const Ref<Camera> source = Camera::of(from);
  const Ref<Camera> target = Camera::of(to);
  return target->screenToWorld(source->worldToScreen(point));
}

}  // namespace quillby
