/*
 * Hands out copies of templates and takes them back for another use. A shelf belongs to one pair
 * of pool name and template, and a copy carries the index of its shelf. A returned copy lies on
 * that shelf with its tasks stopped until the next spawn hangs it under a parent and shows it.
 */
#include "platform/scene/pools.h"

#include <algorithm>

#include "platform/scene/world.h"

namespace quillby {

Object& Pools::spawn(std::string_view pool, const Template& source, Vec3 worldPosition,
                     Object* parent) {
  auto& shelves = World::current().pools.shelves_;
  const auto findShelf = [&] {
    return std::ranges::find_if(
        shelves, [&](const Shelf& shelf) { return shelf.source == source && shelf.pool == pool; });
  };

  Ref<Object> copy;
  scenes::build([&] {
    auto shelf = findShelf();
    if (shelf != shelves.end() && !shelf->idle.empty()) {
      Object& holder = parent != nullptr ? *parent : scenes::root();
      copy = *holder.children_.emplace_back(std::move(shelf->idle.back()));
      shelf->idle.pop_back();
      copy->parent_ = &holder;
      copy->show();
    } else {
      copy = source.create(parent);
      // Creating the copy could add shelves, which would invalidate the iterator found earlier, so
      // the search is repeated.
      shelf = findShelf();
      if (shelf == shelves.end()) {
        shelves.push_back({std::string(pool), source, copy->localScale, copy->rotation, copy->tint,
                           copy->sortingOrder});
        shelf = shelves.end() - 1;
      }
      copy->poolShelf_ = static_cast<int>(shelf - shelves.begin());
    }
    // Set after the parent is linked, because the local position depends on it, and inside build,
    // so callbacks see the final place.
    copy->setPosition(worldPosition);
  });
  return *copy;
}

int Pools::idleCount(std::string_view pool) {
  int count = 0;
  for (const Shelf& shelf : World::current().pools.shelves_) {
    count += shelf.pool == pool ? static_cast<int>(shelf.idle.size()) : 0;
  }
  return count;
}

void Pools::restart(Object& object) {
  tween::cancel(object);
  object.pose = {};
  for (const auto& component : object.components_) {
    component->stopAll();
    component->started_ = false;
  }
  for (const auto& child : object.children_) {
    restart(*child);
  }
}

void Pools::takeBack(std::unique_ptr<Object> object) {
  // An object with the default index of -1 makes at() throw, as -1 becomes a huge unsigned number.
  Shelf& shelf = shelves_.at(object->poolShelf_);
  restart(*object);
  object->dropRefs();
  object->doomed_ = false;
  object->localScale = shelf.scale;
  object->rotation = shelf.rotation;
  object->tint = shelf.tint;
  object->sortingOrder = shelf.sortingOrder;
  shelf.idle.push_back(std::move(object));
}

}  // namespace quillby
