#pragma once

#include <array>
#include <vector>

#include "platform/scene/object.h"

namespace quillby {

class Camera;

/// Walks the active objects and lists their drawables or their colliders as the cameras see them,
/// from the bottom to the top. Drawing and picking share it, so what is hit is what is shown.
class SceneWalk {
 public:
  enum class Wanted { Drawables, Colliders };

  struct Item {
    Component* component = nullptr;
    const Camera* camera = nullptr;
    /// From the object's units to screen pixels.
    Affine toScreen;
    Color tint;
    Rect clip;
    int order = 0;
    float depth = 0;
    /// Its place in the order of the hierarchy.
    std::size_t place = 0;
  };

  static std::vector<Item> list(Wanted wanted);

 private:
  struct Frame {
    Affine transform;
    Color tint;
    Rect clip;
    Layer layer = Layer::World;
    int order = 0;
    float depth = 0;
    float depthScale = 1;
    /// Under a perspective camera: `transform` already leads to the screen.
    bool projected = false;
  };

  explicit SceneWalk(Wanted wanted);
  void visit(Object& object, Frame frame);
  bool emit(Object& object, Frame& frame);
  static bool standUp(const Camera& camera, Frame& frame);

  static constexpr std::size_t kLayers = 5;
  Wanted wanted_;
  std::array<const Camera*, kLayers> cameras_{};
  std::array<Affine, kLayers> worldToScreen_{};
  std::vector<Item> items_;
};

}  // namespace quillby
