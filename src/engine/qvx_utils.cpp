/*
 * Creates, releases and sizes the objects that show the board. The scaling calls measure the first
 * drawable at or below an object and fit it to the level's cell size, so they need gm to be set,
 * whereas spawn also works without it.
 */
#include "engine/qvx_utils.h"

#include "engine/game_manager.h"

namespace quillby {
namespace {

constexpr float kHexagonRatio = 1.156f;
constexpr float kSmallestSide = 0.0000001f;
constexpr float kColliderDepth = 0.01f;

}  // namespace

bool QVXUtils::isPooling() {
  return gm && gm->usingPoolManager;
}

Object& QVXUtils::spawn(std::string_view pool, const Template& source, Vec3 worldPosition,
                        Object* parent) {
  return isPooling() ? Pools::spawn(pool, source, worldPosition, parent)
                     : source.createAt(worldPosition, parent);
}

void QVXUtils::release(Ref<Object>& view) {
  if (view) {
    view->hide();
    view->destroy();
  }
  view = nullptr;
}

Rect QVXUtils::findObjectBounds(const Object& go) {
  const Drawable* drawn = go.getBelow<Drawable>();
  if (drawn == nullptr) {
    logging::error("{} needs a mesh to be scaled", go.path());
    return {};
  }
  Rect bounds = drawn->bounds();
  // Climbs from the drawable towards go and stops short of go's own transform, so its present
  // scale does not affect the result and scaling twice is harmless.
  for (const Object* each = &drawn->object(); each != &go; each = each->parent()) {
    bounds = Affine::of(each->localPosition, each->rotation, each->localScale).bounds(bounds);
  }
  return bounds;
}

void QVXUtils::autoScaleRatio(Object& go, float ratio) {
  const Vec2 size = findObjectBounds(go).size();
  // The floor keeps the division below from being by zero when the bounds have no size.
  const float side = std::max({size.x, size.y, kSmallestSide});
  // With a cell size of 2, no spacing and a ratio of 1, a longer side of 4 gives a scale of 0.5.
  go.setScale(gm->size * (1 - gm->spacingPercentage / 100) * ratio / side);
  if (auto* collider = go.get<BoxCollider>()) {
    collider->size = {side, side, kColliderDepth};
    collider->centre = Vec3{0};
  }
}

void QVXUtils::autoScalePadded(Object& go) {
  autoScaleRatio(go, gm->boxPadding);
}

void QVXUtils::autoScaleHexagon(Object& go) {
  autoScaleRatio(go, kHexagonRatio);
}

void QVXUtils::autoScalePanel(Object& go) {
  gm->isHexagon() ? autoScaleHexagon(go) : autoScale(go);
}

}  // namespace quillby
