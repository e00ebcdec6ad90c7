#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/event.h"
#include "platform/scene/object.h"

namespace quillby {

/// A scene that is being loaded. Its progress stops at 0.9 while activation is held back.
struct SceneLoad {
  float progress = 0;
  bool allowActivation = true;
};

/// The running scene and the road to the next one.
namespace scenes {

/// Changes to the scene at the end of this frame. Of several requests in a frame the last wins.
void load(std::string_view name);
void load(int buildIndex);
std::shared_ptr<SceneLoad> loadAsync(int buildIndex);
/// A change of scene is due at the end of this frame.
bool isChanging();
const std::string& currentName();
/// Raised once the new scene's creation callbacks have run.
Event<>& loaded();

/// A new object at the top of the scene.
Object& create(std::string name);
/// The first active object of this name, or null. "a/b" goes on from "a" as `Object::find` does.
Object* find(std::string_view name);
/// As `find`, for an object that must exist.
Object& require(std::string_view name);
/// The unnamed parent of the objects at the top of the scene.
Object& root();

/// The first live component of this type, or null.
template <class T>
T* findComponent() {
  for (T* component : root().getAllBelow<T>()) {
    if (component->isLive()) {
      return component;
    }
  }
  return nullptr;
}

/// Runs `wire`, which adds objects and components, and holds back their callbacks until it is done.
void build(const std::function<void()>& wire);

}  // namespace scenes
}  // namespace quillby
