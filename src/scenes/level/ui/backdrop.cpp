#include "scenes/kit/widgets.h"
#include "scenes/level/ui/level_panels.h"

namespace quillby {

void buildLevelBackdrop(Object& scene, int level) {
  constexpr int kLevelsPerStretch = 30;
  constexpr std::array kStretches{"orchard", "meadow", "beach",    "forest", "autumn",
                                  "snow",    "canyon", "twilight", "clouds"};
  const int stretch = std::clamp<int>((level - 1) / kLevelsPerStretch, 0, kStretches.size() - 1);
  widgets::backdrop(scene, fmt::format("backdrop_{}", kStretches.at(stretch)));
}

}  // namespace quillby
