#pragma once

#include "platform/core/type_name.h"
#include "platform/platform.h"

namespace quillby {

/// The base of a component of which a run has one, found or made when it is first asked for.
template <class T>
class Singleton : public Component {
 public:
  /// Null once the instance has been destroyed.
  static T* Instance() {
    if (applicationIsQuitting) {
      logging::warn(
          "[Singleton] Instance '{}' already destroyed on application quit. Won't create again - "
          "returning null.",
          typeName(typeid(T)));
      return nullptr;
    }
    if (!instance) {
      instance = findOrCreate();
    }
    return instance.get();
  }

  static void reset() { applicationIsQuitting = false; }
  void onDestroy() override { applicationIsQuitting = true; }

 private:
  static T& findOrCreate() {
    const std::vector<T*> found = scenes::root().getAllBelow<T>();
    if (found.size() > 1) {
      logging::error(
          "[Singleton] Something went really wrong  - there should never be more than 1 "
          "singleton! Reopenning the scene might fix it.");
    }
    if (!found.empty()) {
      return *found.front();
    }
    Object& home = scenes::create("(singleton) " + typeName(typeid(T)));
    home.keepAcrossScenes();
    return home.add<T>();
  }

  static inline Ref<T> instance;
  static inline bool applicationIsQuitting = false;
};

}  // namespace quillby
