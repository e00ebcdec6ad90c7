#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/math.h"

namespace quillby {

class Object;

/// A recipe for an object and its children, from which any number of copies can be made. It is
/// cheap to copy, and unset by default.
class Template {
 public:
  Template() = default;
  Template(std::string name, std::function<void(Object&)> build);

  explicit operator bool() const { return recipe_ != nullptr; }
  bool operator==(const Template&) const = default;
  [[nodiscard]] const std::string& name() const;

  /// A new copy under `parent`, or at the top of the scene, where the recipe puts it. Its creation
  /// callbacks have run when this returns.
  Object& create(Object* parent = nullptr) const;
  Object& createAt(Vec3 worldPosition, Object* parent = nullptr) const;

 private:
  struct Recipe {
    std::string name;
    std::function<void(Object&)> build;
  };

  std::shared_ptr<const Recipe> recipe_;
};

}  // namespace quillby
