#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/motion/tween.h"
#include "platform/scene/pools.h"
#include "platform/scene/scenes.h"
#include "platform/scene/scheduler.h"

namespace quillby {

class Camera;

/// Runs a callback of `object`. A failure inside it is logged and ends that call alone.
template <class Call>
void guarded(const Object& object, Call call) {
  try {
    call();
  } catch (const std::exception& error) {
    logging::failure("{}: {}", object.path(), error.what());
  }
}

/// The objects of the running scene and their lifecycle. Game code reaches it through `scenes`,
/// `Object` and `Component`.
class World {
 public:
  struct Scene {
    std::string name;
    std::function<void(Object&)> build;
  };

  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  static World& current();

  /// Runs everything of a frame between the input and the save.
  void runFrame();
  void tellPause(bool paused);

  /// Holds back callbacks while `wire` runs.
  void build(const std::function<void()>& wire);
  /// Tells the components under `object` about a change of activity, now or when building ends.
  void settle(Object& object);
  /// Puts a component that has become live on the lists of its start and per-frame callbacks.
  void enlist(Component& component);
  void doom(Object& object);
  std::uint64_t nextOrder() { return ++componentsBuilt_; }

  Scheduler scheduler;
  Tweens tweens;
  Pools pools;
  Object root{""};
  std::vector<Ref<Camera>> cameras;

  std::vector<Scene> sceneList;
  std::string sceneName;
  int nextScene = -1;
  int loadingScene = -1;
  std::shared_ptr<SceneLoad> loading;
  Event<> sceneLoaded;
  /// Owns the delayed destructions, which belong to no component of the game.
  Ref<Component> timer;

 private:
  static void gatherChanges(Object& object, std::vector<Component*>& components);
  static void notify(std::vector<Component*>& components);
  static void retire(Object& object);
  void runStarts();
  void runUpdates();
  void runDestruction();
  void changeScene();
  void clearScene(bool keptToo);

  std::vector<Ref<Component>> starting_;
  std::vector<Ref<Component>> updating_;
  std::vector<Ref<Object>> unsettled_;
  std::vector<Ref<Object>> doomed_;
  std::uint64_t componentsBuilt_ = 0;
  int building_ = 0;
  bool updatingSorted_ = true;
};

}  // namespace quillby
