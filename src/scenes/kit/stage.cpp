#include "scenes/kit/stage.h"

namespace quillby::widgets {
namespace {

constexpr float kCameraHalfHeight = screen::kDesignSize.y / 2 * kInterfaceScale;

/// Shifts its object by as much as the window reaches beyond the design screen.
class EdgePin : public Component {
 public:
  explicit EdgePin(Edge edge) : edge_(edge) {}

  void onEnable() override { onUpdate(); }
  void onUpdate() override {
    const float spare = (screen::visibleSize().y - screen::kDesignSize.y) / 2;
    object().localPosition.y = edge_ == Edge::Top ? spare : -spare;
  }

 private:
  Edge edge_;
};

}  // namespace

Ref<Object> interfaceRoot(Object& scene) {
  Object& root = scene.addChild("UI Root").setScale(kInterfaceScale);
  root.layer = Layer::Interface;
  root.addChild("Camera").add<Camera>(Layer::Interface, kCameraHalfHeight);
  return root;
}

Ref<Backdrop> backdrop(Object& scene, std::string_view picture) {
  Object& object = scene.addChild("Backdrop");
  object.layer = Layer::Backdrop;
  // One unit to a design pixel, for clouds and whatever else is put in front of the picture.
  object.add<Camera>(Layer::Backdrop, screen::kDesignSize.y / 2);
  return object.add<Backdrop>(picture);
}

Ref<Object> pinned(Object& parent, std::string name, Edge edge) {
  Object& group = parent.addChild(std::move(name));
  group.add<EdgePin>(edge);
  return group;
}

}  // namespace quillby::widgets
