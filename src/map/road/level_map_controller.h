#pragma once

#include "platform/platform.h"

namespace quillby {

class LevelSceneLoadingMap;

/// Stands for one segment of the map. When that comes into view it has the segment and the next
/// one loaded, and the one behind dropped. Each segment carries its own controller, and one that
/// brings back the segment before it.
class LevelMapController : public Component {
 public:
  int Maptag = 1;
  /// False for a stand-in, which acts only while the segment's own controller is out of view.
  bool isLoad = true;
  /// The controller is in view while the camera's z is in this range. The ranges of two segments
  /// must not overlap, or one would drop what the other needs.
  float viewFrom = 0;
  float viewTo = 0;
  Ref<LevelSceneLoadingMap> LM;

  void onUpdate() override;
  void onDestroy() override { setInView(false); }
  /// Asks for a segment, unless it is there or on its way.
  void LoadMap(int segment);

 private:
  void setInView(bool inView);
  void cameIntoView();
  static Routine LoadingMap(Ref<LevelSceneLoadingMap> container, int segment);

  bool inView_ = false;
};

}  // namespace quillby
