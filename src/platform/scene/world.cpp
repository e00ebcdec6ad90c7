/*
 * Runs the lifecycle of the objects below one root. A change of activity is gathered into a list
 * of components, which are then refreshed in order, and live ones are enlisted for their start and
 * per-frame callbacks. A frame ends with destruction and then the change of scene, so doomed
 * objects last through its other work. Callbacks run through guarded, so a standard exception in
 * one does not stop the rest.
 */
#include "platform/scene/world.h"

#include <algorithm>

namespace quillby {
namespace {

constexpr float kHeldProgress = 0.9f;

World* running = nullptr;

}  // namespace

World::World() {
  running = this;
  root.layer = Layer::World;
  // Objects directly below the root are awake only if this is set, and the root has no parent to
  // take it from.
  root.awake_ = true;
  timer = root.add<Component>();
}

World::~World() {
  // The scene ends first, as at a change of scene: its end callbacks may still use the objects
  // kept across scenes.
  clearScene(false);
  clearScene(true);
  root.components_.clear();
  // Cleared last, because end callbacks may still call current().
  running = nullptr;
}

World& World::current() {
  if (running == nullptr) {
    throw Failure("no engine is running");
  }
  return *running;
}

void World::runFrame() {
  runStarts();
  runUpdates();
  scheduler.runDue();
  tweens.advance();
  scheduler.runEndOfFrame();
  runDestruction();
  changeScene();
}

void World::tellPause(bool paused) {
  for (Component* component : root.getAllBelow<Component>()) {
    if (component->live_) {
      guarded(component->object(), [=] { component->onAppPause(paused); });
    }
  }
}

void World::build(const std::function<void()>& wire) {
  // Counts nested builds, and only the outermost one goes on to notify. As guarded catches a
  // standard exception from wire, the count comes down again after a failure.
  ++building_;
  guarded(root, wire);
  if (--building_ > 0) {
    return;
  }
  std::vector<Component*> components;
  for (const auto& object : std::exchange(unsettled_, {})) {
    gatherChanges(*object, components);
  }
  notify(components);
}

void World::settle(Object& object) {
  if (building_ > 0) {
    unsettled_.emplace_back(object);
    return;
  }
  std::vector<Component*> components;
  gatherChanges(object, components);
  notify(components);
}

void World::gatherChanges(Object& object, std::vector<Component*>& components) {
  for (const auto& component : object.components_) {
    components.push_back(component.get());
  }
  const bool awake = object.activeSelf_ && (object.parent_ == nullptr || object.parent_->awake_);
  // Children are visited only when this object's own state flips. One switched on below a sleeping
  // parent stays asleep, so nothing beneath it changes.
  if (awake != std::exchange(object.awake_, awake)) {
    for (const auto& child : object.children_) {
      gatherChanges(*child, components);
    }
  }
}

void World::notify(std::vector<Component*>& components) {
  std::ranges::sort(components, {}, &Component::order_);
  for (Component* component : components) {
    component->refreshLive();
  }
}

void World::enlist(Component& component) {
  if (!component.started_) {
    starting_.emplace_back(component);
  }
  // listed_ prevents a second entry for a component that goes off and on again between two
  // updates.
  if (component.updates_ && !component.listed_) {
    component.listed_ = true;
    updating_.emplace_back(component);
    updatingSorted_ = false;
  }
}

void World::runStarts() {
  // A start may enlist further components, so this repeats until none are left. started_ is set
  // before the call, so a start that fails is not tried again.
  while (!starting_.empty()) {
    for (const auto& component : std::exchange(starting_, {})) {
      if (component && component->live_ && !std::exchange(component->started_, true)) {
        guarded(component->object(), [&component] { component->onStart(); });
      }
    }
  }
}

void World::runUpdates() {
  // Dropped components also lose listed_, or enlist would not take them back later.
  std::erase_if(updating_, [](const Ref<Component>& component) {
    if (component) {
      component->listed_ = component->live_;
    }
    return !component || !component->live_;
  });
  if (!std::exchange(updatingSorted_, true)) {
    std::ranges::sort(updating_, {}, [](const auto& component) { return component->order_; });
  }
  // Components that come alive meanwhile are appended, and wait for the next frame.
  // NOLINTNEXTLINE(modernize-loop-convert)
  for (std::size_t i = 0, count = updating_.size(); i < count; ++i) {
    // Refers to the component and not to its list entry, which moves if an update makes the vector
    // grow. live_ is read again because an earlier update may have switched it off.
    Component& component = *updating_[i];
    if (component.live_ && component.started_) {
      guarded(component.object(), [&component] { component.onUpdate(); });
    }
  }
}

void World::doom(Object& object) {
  doomed_.emplace_back(object);
}

void World::retire(Object& object) {
  object.hide();
  for (Component* component : object.getAllBelow<Component>()) {
    // Resetting created_ keeps onDestroy from running twice for one component.
    if (std::exchange(component->created_, false)) {
      guarded(component->object(), [component] { component->onDestroy(); });
    }
    component->stopAll();
  }
}

void World::runDestruction() {
  // End callbacks may doom more objects, which are handled in the same frame.
  while (!doomed_.empty()) {
    for (const auto& object : std::exchange(doomed_, {})) {
      if (!object) {
        continue;
      }
      // An object with a shelf returns to its pool without onDestroy.
      if (object->poolShelf_ >= 0) {
        object->hide();
        pools.takeBack(object->detach());
      } else {
        retire(*object);
        object->detach();
      }
    }
  }
}

void World::clearScene(bool keptToo) {
  // Every end callback runs before anything is freed, so they may still use one another.
  const auto goes = [keptToo](const auto& object) { return keptToo || !object->kept_; };
  for (Object* object : root.children()) {
    if (goes(object)) {
      retire(*object);
    }
  }
  // Idle pooled objects end with every scene, whether or not kept ones stay.
  for (const auto& shelf : pools.shelves_) {
    for (const auto& object : shelf.idle) {
      retire(*object);
    }
  }
  pools.shelves_.clear();
  std::erase_if(root.children_, goes);
}

void World::changeScene() {
  if (loading) {
    // Progress waits at 0.9 until activation is allowed, then becomes 1 in the same frame in which
    // the scene changes.
    loading->progress = loading->allowActivation ? 1 : kHeldProgress;
    if (loading->allowActivation) {
      nextScene = loadingScene;
    }
  }
  // A scene that asks for another as it is created never runs a frame.
  while (nextScene >= 0) {
    // nextScene is reset before the build, so a request made by the build or by a sceneLoaded
    // callback survives and is served by the next turn of the loop.
    const Scene scene = sceneList.at(std::exchange(nextScene, -1));
    loading.reset();
    clearScene(false);
    sceneName = scene.name;
    logging::debug("scene {}", sceneName);
    build([&] { scene.build(root); });
    guarded(root, [this] { sceneLoaded.raise(); });
  }
}

}  // namespace quillby
