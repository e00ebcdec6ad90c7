#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"

namespace quillby {

class Animator;
class BoxCollider;
class ClipArea;
class Drawable;

/// Which camera sees an object. An object at the top of the scene is in `World` unless it says
/// otherwise; the rest follow their parents.
enum class Layer { Inherit, Backdrop, World, Interface, Overlay };

/// What is added to an object's own transform when it is drawn. It never changes its `position()`.
struct Pose {
  Vec2 offset{0};
  Vec2 scale{1};
  float rotation = 0;
  float alpha = 1;
  bool visible = true;
};

/// A node of the scene: a name, a transform, components and children.
///
/// x runs right, y up and z away from the viewer. A camera draws by sorting order, then from far
/// to near, then in the order of the hierarchy.
class Object : public Tracked {
 public:
  explicit Object(std::string objectName);
  ~Object() override;

  std::string name;
  std::string tag;
  Vec3 localPosition{0};
  Vec3 localScale{1};
  /// Degrees, anticlockwise.
  float rotation = 0;
  /// Multiplies the colour of everything drawn on this object and below it.
  Color tint;
  /// Adds to the parent's sorting order.
  int sortingOrder = 0;
  Layer layer = Layer::Inherit;
  /// Bumps and shakes, which are only seen.
  Pose pose;
  /// Set by an animator; it also moves the place where the object is hit.
  Pose clipPose;
  /// False for the parts that only some clips show.
  bool shownAtRest = true;

  // Transform.
  [[nodiscard]] Vec3 position() const;
  void setPosition(Vec3 world);
  [[nodiscard]] Vec3 toWorld(Vec3 local) const;
  [[nodiscard]] Vec3 toLocal(Vec3 world) const;
  [[nodiscard]] Vec3 worldScale() const;
  /// Sets the local x and y.
  Object& place(Vec2 local);
  Object& setScale(float scale);
  [[nodiscard]] Layer effectiveLayer() const;

  /// The mapping from the object's units to its parent's, poses included.
  [[nodiscard]] Affine drawnTransform() const;

  // Hierarchy.
  Object& addChild(std::string childName, Vec2 at = {0, 0});
  /// Null for an object at the top of the scene.
  [[nodiscard]] Object* parent() const;
  /// Moves the object to the end of `newParent`'s children. It keeps its world position and size
  /// unless `keepWorld` is false.
  void setParent(Object* newParent, bool keepWorld = true);
  [[nodiscard]] std::vector<Object*> children() const;
  /// The object at a path of child names such as "panel/count", hidden or not; null if none.
  [[nodiscard]] Object* find(std::string_view path) const;
  /// As `find`, for a child that must exist.
  [[nodiscard]] Object& child(std::string_view path) const;
  /// The first object of this name at any depth below this one; null if none.
  [[nodiscard]] Object* findBelow(std::string_view wanted) const;
  [[nodiscard]] bool isUnder(const Object& ancestor) const;
  [[nodiscard]] std::string path() const;

  // Activity and lifetime.
  void setActive(bool active);
  void show() { setActive(true); }
  void hide() { setActive(false); }
  /// The object's own switch.
  [[nodiscard]] bool activeSelf() const { return activeSelf_; }
  /// Switched on, as are all its parents.
  [[nodiscard]] bool isActive() const;
  /// Removes the object at the end of the frame; one that came from a pool goes back to it.
  /// Either way, every `Ref` to it reads as empty from then on.
  void destroy();
  void destroyAfter(float delay);
  [[nodiscard]] bool isDoomed() const { return doomed_; }
  /// Moves the object to the top of the scene and keeps it when another scene loads.
  void keepAcrossScenes();
  /// The template that the object was made from, if any.
  [[nodiscard]] const Template& source() const { return source_; }

  // Components.
  template <class T, class... Args>
  T& add(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *owned;
    attach(std::move(owned), !std::is_same_v<decltype(&T::onUpdate), void (Component::*)()>);
    return component;
  }

  /// The first component of this type, or null.
  template <class T>
  [[nodiscard]] T* get() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) {
        return match;
      }
    }
    return nullptr;
  }

  /// As `get`, for a component that must exist.
  template <class T>
  [[nodiscard]] T& require() const {
    T* component = get<T>();
    if (component == nullptr) {
      failMissing(typeid(T));
    }
    return *component;
  }

  template <class T>
  [[nodiscard]] std::vector<T*> getAll() const {
    std::vector<T*> found;
    collect(found, false);
    return found;
  }

  /// The components of this type on this object and below it, hidden ones included.
  template <class T>
  [[nodiscard]] std::vector<T*> getAllBelow() const {
    std::vector<T*> found;
    collect(found, true);
    return found;
  }

  template <class T>
  [[nodiscard]] T* getBelow() const {
    T* found = get<T>();
    for (std::size_t i = 0; found == nullptr && i < children_.size(); ++i) {
      found = children_[i]->getBelow<T>();
    }
    return found;
  }

 private:
  friend class Component;
  friend class Pools;
  friend class SceneWalk;
  friend class Template;
  friend class World;

  template <class T>
  void collect(std::vector<T*>& found, bool below) const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) {
        found.push_back(match);
      }
    }
    for (std::size_t i = 0; below && i < children_.size(); ++i) {
      children_[i]->collect(found, true);
    }
  }

  void attach(std::unique_ptr<Component> component, bool updates);
  std::unique_ptr<Object> detach();
  void refreshActivity();
  [[noreturn]] void failMissing(const std::type_info& type) const;

  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<Drawable*> drawables_;
  BoxCollider* collider_ = nullptr;
  Animator* animator_ = nullptr;
  ClipArea* clipArea_ = nullptr;
  Template source_;
  int poolShelf_ = -1;
  bool activeSelf_ = true;
  /// Active as far as the components have been told, which lags while an object is being built.
  bool awake_ = false;
  bool doomed_ = false;
  bool kept_ = false;
};

}  // namespace quillby
