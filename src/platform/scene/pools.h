#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/object.h"

namespace quillby {

/// Named pools of copies that are used again instead of being built anew. `Object::destroy` hands
/// a copy back. It returns with the transform and tint that its template gave it, and its
/// components start again; whatever else was changed on it stays changed. The pools are emptied
/// with the scene.
class Pools {
 public:
  static Object& spawn(std::string_view pool, const Template& source, Vec3 worldPosition,
                       Object* parent = nullptr);
  /// How many copies lie ready in the pool.
  static int idleCount(std::string_view pool);

 private:
  friend class World;

  struct Shelf {
    std::string pool;
    Template source;
    Vec3 scale;
    float rotation;
    Color tint;
    int sortingOrder;
    std::vector<std::unique_ptr<Object>> idle;
  };

  static void restart(Object& object);
  void takeBack(std::unique_ptr<Object> object);

  std::deque<Shelf> shelves_;
};

}  // namespace quillby
