/*
 * Gives access to the current world's scene state and finds objects in its tree. Loading by name
 * or index records a checked index in the world and returns without changing the scene. Lookups
 * start at the root, and the require and load functions throw a Failure where find returns null.
 */
#include "platform/scene/scenes.h"

#include <algorithm>

#include "platform/scene/world.h"

namespace quillby::scenes {
namespace {

// Goes depth first: an object is tested before its children, and its subtree is searched before
// its next sibling. A switched-off object hides everything below it from the search.
template <class Test>
Object* firstActive(const Object& parent, const Test& isMeant) {
  for (Object* child : parent.children()) {
    if (!child->activeSelf()) {
      continue;
    }
    if (Object* found = isMeant(*child) ? child : firstActive(*child, isMeant)) {
      return found;
    }
  }
  return nullptr;
}

int checkedIndex(int buildIndex) {
  // With 3 scenes, 0 to 2 pass and 3 throws.
  if (buildIndex < 0 || std::cmp_greater_equal(buildIndex, World::current().sceneList.size())) {
    throw Failure(fmt::format("there is no scene {}", buildIndex));
  }
  return buildIndex;
}

}  // namespace

void load(std::string_view name) {
  const auto& list = World::current().sceneList;
  const auto scene = std::ranges::find(list, name, &World::Scene::name);
  if (scene == list.end()) {
    throw Failure(fmt::format("there is no scene \"{}\"", name));
  }
  load(static_cast<int>(scene - list.begin()));
}

void load(int buildIndex) {
  World::current().nextScene = checkedIndex(buildIndex);
}

std::shared_ptr<SceneLoad> loadAsync(int buildIndex) {
  World& world = World::current();
  // A bad index throws before the assignment, so an earlier request stays as it was.
  world.loadingScene = checkedIndex(buildIndex);
  world.loading = std::make_shared<SceneLoad>();
  return world.loading;
}

bool isChanging() {
  return World::current().nextScene >= 0;
}

const std::string& currentName() {
  return World::current().sceneName;
}

Event<>& loaded() {
  return World::current().sceneLoaded;
}

Object& create(std::string name) {
  return root().addChild(std::move(name));
}

Object* find(std::string_view name) {
  const std::size_t slash = name.find('/');
  const std::string_view first = name.substr(0, slash);
  Object* found = firstActive(root(), [first](const Object& each) { return each.name == first; });
  // For "panel/count", the first active "panel" is taken and "count" is sought below it, hidden or
  // not. If that one has no "count" the result is null, even when a later "panel" has one.
  return found == nullptr || slash == std::string_view::npos ? found
                                                             : found->find(name.substr(slash + 1));
}

Object& require(std::string_view name) {
  Object* found = find(name);
  if (found == nullptr) {
    throw Failure(fmt::format("the scene has no \"{}\"", name));
  }
  return *found;
}

Object& root() {
  return World::current().root;
}

void build(const std::function<void()>& wire) {
  World::current().build(wire);
}

}  // namespace quillby::scenes
