#pragma once

#include "platform/platform.h"

namespace quillby {

class GameManager;
class VisualManager;
class WinningConditions;

/// The way to the running level's components, and the making and fitting of views. The three
/// references read as empty outside a level.
struct QVXUtils {
  static constexpr const char* gmPanelName = "GameManagerPanel";
  static constexpr const char* piecePoolName = "Pieces";
  static constexpr const char* panelPoolName = "Panels";
  static constexpr const char* particlePoolName = "Particles";

  static inline Ref<GameManager> gm;
  static inline Ref<WinningConditions> wc;
  static inline Ref<VisualManager> vm;

  static bool isPooling();
  /// A copy of `source`: from the pool when the level uses pools, else new. `Object::destroy`
  /// releases either kind.
  static Object& spawn(std::string_view pool, const Template& source, Vec3 worldPosition,
                       Object* parent = nullptr);
  /// Releases a view, if there is one, and empties the reference. It vanishes at once.
  static void release(Ref<Object>& view);

  /// The area of the first thing drawn on `go` or below it, in `go`'s units.
  static Rect findObjectBounds(const Object& go);
  /// Scales `go` so that its longer side is `ratio` cells, and fits its collider to it.
  static void autoScaleRatio(Object& go, float ratio);
  static void autoScale(Object& go) { autoScaleRatio(go, 1); }
  static void autoScalePadded(Object& go);
  static void autoScaleHexagon(Object& go);
  /// The one of `autoScale` and `autoScaleHexagon` that suits the board.
  static void autoScalePanel(Object& go);
};

}  // namespace quillby
