#pragma once

#include <limits>
#include <optional>

#include "platform/scene/object.h"

namespace quillby {

/// The box in which an object can be hit, in the object's own units. Under an orthographic camera
/// it takes pointer callbacks and shields whatever is drawn beneath it.
class BoxCollider : public Component {
 public:
  BoxCollider() = default;
  explicit BoxCollider(Vec2 area, Vec2 middle = {0, 0}) : size(area, 0), centre(middle, 0) {}

  Vec3 size{1};
  Vec3 centre{0};
};

struct RayHit {
  Ref<Object> object;
  Vec3 point{0};
  float distance = 0;
};

/// The nearest collider of `layer` that the ray meets. Boxes count as upright, whatever their turn.
std::optional<RayHit> raycast(const Ray& ray,
                              float maxDistance = std::numeric_limits<float>::infinity(),
                              Layer layer = Layer::World);

/// The topmost object with a collider under a screen point, over all orthographic cameras or in
/// one layer; null if none.
Object* pick(Vec2 screenPoint, std::optional<Layer> layer = {});

}  // namespace quillby
