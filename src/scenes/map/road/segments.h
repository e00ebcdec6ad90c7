#pragma once

#include "platform/platform.h"

namespace quillby::road {

/// Lets its object dwindle towards the horizon as the scenery does, together with its tap box.
class Dwindles : public Component {
 public:
  void onCreate() override;
  void onUpdate() override;

 private:
  Vec3 fullSize_{1};
};

/// Makes the map's segments loadable. Each holds its scenery, its gate, its nodes and its
/// controllers. The nearest ground that can be seen lies `viewStart` ahead of the camera.
void addSegmentTemplates(float viewStart);

/// Makes a picture that stands in the world tappable within an area of its design pixels.
void addTapBox(Object& picture, std::string tag, Vec2 size, Vec2 middle);

}  // namespace quillby::road
