/*
 * Keeps the scene tree, in which each parent owns its children and a child points back without
 * owning. Positions, scales and layers are worked out on demand by climbing to the root, so
 * nothing has to be updated when an ancestor moves. Changes of activity, parent or components pass
 * through one refresh, which lets the world settle the object's state. Destruction is likewise
 * handed to the world.
 */
#include "platform/scene/object.h"

#include <algorithm>

#include "platform/core/type_name.h"
#include "platform/motion/animator.h"
#include "platform/render/canvas.h"
#include "platform/scene/collider.h"
#include "platform/scene/world.h"
#include "platform/ui/scroll_view.h"

namespace quillby {
namespace {

Vec3 turned(Vec3 point, float degrees) {
  return degrees == 0 ? point : Vec3{Affine::of({0, 0}, degrees, {1, 1})(point), point.z};
}

/// Divides axis by axis; a collapsed axis gives `fallback`'s.
Vec3 divided(Vec3 value, Vec3 by, Vec3 fallback) {
  return {by.x != 0 ? value.x / by.x : fallback.x, by.y != 0 ? value.y / by.y : fallback.y,
          by.z != 0 ? value.z / by.z : fallback.z};
}

}  // namespace

Object::Object(std::string objectName) : name(std::move(objectName)) {}

Object::~Object() = default;

Vec3 Object::position() const {
  return parent_ != nullptr ? parent_->toWorld(localPosition) : localPosition;
}

void Object::setPosition(Vec3 world) {
  localPosition = parent_ != nullptr ? parent_->toLocal(world) : world;
}

// Scales, turns and then moves at each level, from this object up to the root. With scale 2, a
// turn of 180 and position (5, 0), the point (1, 0) becomes (2, 0), then (-2, 0), then (3, 0).
Vec3 Object::toWorld(Vec3 local) const {
  for (const Object* each = this; each != nullptr; each = each->parent_) {
    local = each->localPosition + turned(local * each->localScale, each->rotation);
  }
  return local;
}

// Undoes `toWorld` in reverse, outermost ancestor first. An axis scaled to 0 cannot be undone and
// gives 0.
Vec3 Object::toLocal(Vec3 world) const {
  const Vec3 inParent = parent_ != nullptr ? parent_->toLocal(world) : world;
  return divided(turned(inParent - localPosition, -rotation), localScale, Vec3{0});
}

// Multiplies axis by axis and takes no account of turns between the levels.
Vec3 Object::worldScale() const {
  return parent_ != nullptr ? parent_->worldScale() * localScale : localScale;
}

Object& Object::place(Vec2 local) {
  localPosition = {local, localPosition.z};
  return *this;
}

Object& Object::setScale(float scale) {
  localScale = Vec3{scale};
  return *this;
}

Layer Object::effectiveLayer() const {
  return layer == Layer::Inherit && parent_ != nullptr ? parent_->effectiveLayer() : layer;
}

// The poses are added only here; `toWorld` and `position` do not see them, and the placed values
// stay as they were.
Affine Object::drawnTransform() const {
  return Affine::of(Vec2(localPosition) + pose.offset + clipPose.offset,
                    rotation + pose.rotation + clipPose.rotation,
                    Vec2(localScale) * pose.scale * clipPose.scale);
}

Object& Object::addChild(std::string childName, Vec2 at) {
  // Children are held by pointer, so the returned reference stays valid when the list grows or the
  // child moves to another parent.
  Object& added = *children_.emplace_back(std::make_unique<Object>(std::move(childName)));
  added.parent_ = this;
  added.place(at);
  if (awake_) {
    added.refreshActivity();
  }
  return added;
}

// The root is not shown to callers: an object directly beneath it reports no parent.
Object* Object::parent() const {
  return parent_ != nullptr && parent_->parent_ != nullptr ? parent_ : nullptr;
}

void Object::setParent(Object* newParent, bool keepWorld) {
  Object& holder = newParent != nullptr ? *newParent : scenes::root();
  // Checked before anything changes, since a loop in the tree would own itself and never end a
  // climb.
  if (&holder == this || holder.isUnder(*this)) {
    throw Failure(fmt::format("{} cannot go under itself", path()));
  }
  // Measured while the old parent is still linked, because detaching clears it.
  const Vec3 world = position();
  const Vec3 size = worldScale();
  auto self = detach();
  holder.children_.push_back(std::move(self));
  parent_ = &holder;
  if (keepWorld) {
    setPosition(world);
    // A world scale of 2 under a holder of scale 4 becomes 0.5. Where the holder's scale is 0, the
    // old local scale stays.
    localScale = divided(size, holder.worldScale(), localScale);
  }
  refreshActivity();
}

// Hands ownership to the caller, who must keep the result or the object dies. The object must have
// a parent.
std::unique_ptr<Object> Object::detach() {
  auto& siblings = std::exchange(parent_, nullptr)->children_;
  const auto slot = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
  auto self = std::move(*slot);
  siblings.erase(slot);
  return self;
}

std::vector<Object*> Object::children() const {
  std::vector<Object*> list(children_.size());
  std::ranges::transform(children_, list.begin(), &std::unique_ptr<Object>::get);
  return list;
}

// Follows the first child that matches each step and does not go back to try a later one of the
// same name.
Object* Object::find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (const auto& each : children_) {
    if (each->name == path.substr(0, slash)) {
      return slash == std::string_view::npos ? each.get() : each->find(path.substr(slash + 1));
    }
  }
  return nullptr;
}

Object& Object::child(std::string_view childPath) const {
  Object* found = find(childPath);
  if (found == nullptr) {
    throw Failure(fmt::format("{} has no child \"{}\"", path(), childPath));
  }
  return *found;
}

Object* Object::findBelow(std::string_view wanted) const {
  for (const auto& each : children_) {
    // Searches depth first, so a match deep under an earlier child wins over a later sibling.
    if (Object* found = each->name == wanted ? each.get() : each->findBelow(wanted)) {
      return found;
    }
  }
  return nullptr;
}

bool Object::isUnder(const Object& ancestor) const {
  return parent_ != nullptr && (parent_ == &ancestor || parent_->isUnder(ancestor));
}

std::string Object::path() const {
  return parent() != nullptr ? parent_->path() + "/" + name : name;
}

void Object::setActive(bool active) {
  if (std::exchange(activeSelf_, active) != active) {
    refreshActivity();
  }
}

bool Object::isActive() const {
  return activeSelf_ && (parent_ == nullptr || parent_->isActive());
}

void Object::refreshActivity() {
  World::current().settle(*this);
}

void Object::destroy() {
  // The flag makes repeated calls harmless: the world is told once.
  if (!std::exchange(doomed_, true)) {
    World::current().doom(*this);
  }
}

void Object::destroyAfter(float delay) {
  // The weak reference covers an object that is already gone when the delay ends.
  World::current().timer->invoke(delay, [self = Ref<Object>(this)] {
    if (self) {
      self->destroy();
    }
  });
}

void Object::keepAcrossScenes() {
  if (parent() != nullptr) {
    setParent(nullptr);
  }
  kept_ = true;
}

void Object::attach(std::unique_ptr<Component> component, bool updates) {
  component->object_ = this;
  component->updates_ = updates;
  component->order_ = World::current().nextOrder();
  // The list owns the component; these are plain shortcuts by type. Drawables add up, while a
  // later collider, animator or clip area takes the place of the earlier one in its shortcut.
  if (auto* drawable = dynamic_cast<Drawable*>(component.get())) {
    drawables_.push_back(drawable);
  } else if (auto* collider = dynamic_cast<BoxCollider*>(component.get())) {
    collider_ = collider;
  } else if (auto* animator = dynamic_cast<Animator*>(component.get())) {
    animator_ = animator;
  } else if (auto* clipArea = dynamic_cast<ClipArea*>(component.get())) {
    clipArea_ = clipArea;
  }
  components_.push_back(std::move(component));
  // Refreshed only after the component is in the list, so that settling an awake object can reach
  // it.
  if (awake_) {
    refreshActivity();
  }
}

void Object::failMissing(const std::type_info& type) const {
  throw Failure(fmt::format("{} has no {}", path(), typeName(type)));
}

}  // namespace quillby
