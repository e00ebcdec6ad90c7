/*
 * Finds what is hit in two ways: a ray tests world-space boxes for the nearest one, and a screen
 * point is taken back into each listed collider's own space to find the topmost.
 */
#include "platform/scene/collider.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/scene/scene_walk.h"
#include "platform/scene/scenes.h"

namespace quillby {
namespace {

/// How far along the ray it enters the box, if it does so within `reach`.
std::optional<float> entry(const Ray& ray, Vec3 low, Vec3 high, float reach) {
  // Starting at 0 leaves out boxes behind the origin and gives distance 0 from inside a box.
  float enter = 0;
  for (int axis = 0; axis < 3; ++axis) {
    if (ray.direction[axis] == 0) {
      if (ray.origin[axis] < low[axis] || ray.origin[axis] > high[axis]) {
        return std::nullopt;
      }
      continue;
    }
    const float first = (low[axis] - ray.origin[axis]) / ray.direction[axis];
    const float second = (high[axis] - ray.origin[axis]) / ray.direction[axis];
    // The ray is inside once it has entered on every axis and until it leaves on one: spans of 2
    // to 6 and 4 to 9 overlap from 4 to 6, so it enters at 4.
    enter = std::max(enter, std::min(first, second));
    reach = std::min(reach, std::max(first, second));
  }
  return enter <= reach ? std::optional(enter) : std::nullopt;
}

}  // namespace

std::optional<RayHit> raycast(const Ray& ray, float maxDistance, Layer layer) {
  std::optional<RayHit> nearest;
  for (const BoxCollider* collider : scenes::root().getAllBelow<BoxCollider>()) {
    Object& object = collider->object();
    if (!collider->isLive() || object.effectiveLayer() != layer) {
      continue;
    }
    const Vec3 centre = object.toWorld(collider->centre);
    // A mirrored object has a negative scale, which would otherwise swap the low and high corners.
    const Vec3 half = glm::abs(collider->size * object.worldScale()) / 2.f;
    if (const auto distance = entry(ray, centre - half, centre + half, maxDistance)) {
      nearest = RayHit{object, ray.at(*distance), *distance};
      // Shortening the reach makes later boxes compete with the nearest hit so far.
      maxDistance = *distance;
    }
  }
  return nearest;
}

Object* pick(Vec2 screenPoint, std::optional<Layer> layer) {
  const auto items = SceneWalk::list(SceneWalk::Wanted::Colliders);
  const auto top = std::find_if(items.rbegin(), items.rend(), [&](const SceneWalk::Item& item) {
    const auto& box = static_cast<const BoxCollider&>(*item.component);
    return layer.value_or(item.camera->layer) == item.camera->layer &&
           item.clip.contains(screenPoint) && item.toScreen.determinant() != 0 &&
           Rect::around(box.centre, box.size).contains(item.toScreen.inverse(screenPoint));
  });
  return top != items.rend() ? &top->component->object() : nullptr;
}

}  // namespace quillby
