/*
 * Makes copies of a recipe: a new child goes under the parent or the scene's root, and the recipe
 * fills it in.
 */
#include "platform/scene/template.h"

#include "platform/scene/world.h"

namespace quillby {

Template::Template(std::string name, std::function<void(Object&)> build)
    : recipe_(std::make_shared<Recipe>(Recipe{std::move(name), std::move(build)})) {}

const std::string& Template::name() const {
  if (!recipe_) {
    throw Failure("used a template that is not set");
  }
  return recipe_->name;
}

Object& Template::create(Object* parent) const {
  // For an unset template name() throws here, before a child is added.
  Object& copy = (parent != nullptr ? *parent : scenes::root()).addChild(name());
  copy.source_ = *this;
  scenes::build([&] { recipe_->build(copy); });
  return copy;
}

Object& Template::createAt(Vec3 worldPosition, Object* parent) const {
  Ref<Object> copy;
  // Encloses the build in create, so the position is set before building ends.
  scenes::build([&] {
    copy = create(parent);
    copy->setPosition(worldPosition);
  });
  return *copy;
}

}  // namespace quillby
