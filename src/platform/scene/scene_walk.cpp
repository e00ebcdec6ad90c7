/*
 * Turns the tree of objects into a flat list, sorted for drawing or hit testing. The constructor
 * looks up a camera per layer, then visit carries transform, tint, clip, order and depth down the
 * tree. Each call has its own copy of the frame, so emit can change what the children receive
 * without affecting siblings.
 */
#include "platform/scene/scene_walk.h"

#include <algorithm>
#include <tuple>

#include "platform/device/screen.h"
#include "platform/motion/animator.h"
#include "platform/render/camera.h"
#include "platform/render/canvas.h"
#include "platform/scene/scenes.h"
#include "platform/ui/scroll_view.h"

namespace quillby {

SceneWalk::SceneWalk(Wanted wanted) : wanted_(wanted) {
  for (std::size_t layer = 0; layer < kLayers; ++layer) {
    cameras_[layer] = Camera::of(static_cast<Layer>(layer));
    if (cameras_[layer] != nullptr && !cameras_[layer]->perspective) {
      const auto origin = cameras_[layer]->project({0, 0, 0});
      // Without perspective, the projected origin gives the shift and scale for the whole layer,
      // so one projection serves all its objects.
      worldToScreen_[layer] = Affine::of(origin.screen, 0, Vec2{origin.scale});
    }
  }
}

std::vector<SceneWalk::Item> SceneWalk::list(Wanted wanted) {
  SceneWalk walk(wanted);
  walk.visit(scenes::root(), {.clip = {{0, 0}, screen::size()}});
  // Depth is negated to put the far first: 5 becomes -5 and precedes 2, which becomes -2. The
  // place is unique, so the result never depends on how the sort treats ties.
  std::ranges::sort(walk.items_, {}, [](const Item& item) {
    return std::tuple(item.camera->layer, item.order, -item.depth, item.place);
  });
  return std::move(walk.items_);
}

void SceneWalk::visit(Object& object, Frame frame) {
  if (object.animator_ != nullptr && object.animator_->isLive()) {
    object.animator_->applyPose();
  }
  if (!object.clipPose.visible) {
    return;
  }
  if (wanted_ == Wanted::Drawables) {
    frame.transform = frame.transform * object.drawnTransform();
  } else {
    // A button that gives way under the finger must not slip out from under it.
    const Pose& clip = object.clipPose;
    frame.transform = frame.transform * Affine::of(Vec2(object.localPosition) + clip.offset,
                                                   object.rotation + clip.rotation,
                                                   Vec2(object.localScale) * clip.scale);
  }
  frame.tint = frame.tint * object.tint;
  frame.tint.a *= object.pose.alpha * object.clipPose.alpha;
  frame.order += object.sortingOrder;
  // Uses the scale gathered above this object, before its own is multiplied in. Starting from
  // depth 0 and scale 1, a parent with z 2 and z scale 3 puts a child with z 1 at 2 + 1 * 3 = 5.
  frame.depth += frame.projected ? 0 : object.localPosition.z * frame.depthScale;
  frame.depthScale *= object.localScale.z;
  frame.layer = object.layer == Layer::Inherit ? frame.layer : object.layer;

  if (!emit(object, frame)) {
    return;
  }
  for (const auto& child : object.children_) {
    if (child->awake_) {
      visit(*child, frame);
    }
  }
}

bool SceneWalk::standUp(const Camera& camera, Frame& frame) {
  const auto seen = camera.project({frame.transform.origin, frame.depth});
  if (seen.depth < camera.nearDepth || seen.depth > camera.farDepth) {
    return false;
  }
  // With farDepth 50 and fadeDepth 10, a depth of 45 leaves (50 - 45) / 10 = 0.5 of the alpha; at
  // 40 or nearer it is unchanged.
  if (camera.fadeDepth > 0) {
    frame.tint.a *= std::min(1.f, (camera.farDepth - seen.depth) / camera.fadeDepth);
  }
  frame.transform = {frame.transform.xAxis * seen.scale, frame.transform.yAxis * seen.scale,
                     seen.screen};
  frame.projected = true;
  return true;
}

// Returns false when nothing under the object can be seen.
bool SceneWalk::emit(Object& object, Frame& frame) {
  const auto layer = static_cast<std::size_t>(frame.layer);
  const Camera* camera = cameras_[layer];
  if (camera == nullptr) {
    // Children may be on another layer that has a camera, so the walk goes on.
    return true;
  }
  if (camera->perspective) {
    if (wanted_ == Wanted::Colliders) {
      return true;
    }
    const bool upright = !object.drawables_.empty() && !object.drawables_[0]->projectsItself();
    if (upright && !frame.projected && !standUp(*camera, frame)) {
      return false;
    }
  }
  const Affine toScreen = worldToScreen_[layer] * frame.transform;
  const auto add = [&](Component* component, int order) {
    if (component != nullptr && component->isLive()) {
      items_.push_back({component, camera, toScreen, frame.tint, frame.clip, frame.order + order,
                        frame.depth, items_.size()});
    }
  };
  if (wanted_ == Wanted::Colliders) {
    add(object.collider_, 0);
  } else if (frame.tint.a > 0) {
    for (Drawable* drawable : object.drawables_) {
      add(drawable, drawable->order);
    }
  }
  if (object.clipArea_ != nullptr) {
    // Done after the items are added, so the area cuts what lies below the object and not the
    // object's own drawables.
    frame.clip = frame.clip.within(toScreen.bounds(Rect::around({0, 0}, object.clipArea_->size)));
  }
  return true;
}

}  // namespace quillby
