#pragma once

#include "data/level/cell.h"
#include "platform/platform.h"

namespace quillby {

/// Turns the touches on a piece's view into swaps: a slide onto a neighbour, or two taps.
class PieceTracker : public Component {
 public:
  Cell arrayRef;
  static inline bool isBeingDragged = false;
  static inline Cell dragOrigin;

  void onPointerDown() override;
  void onPointerEnter() override;
  bool onPointerDrag(Vec2 step) override;
  void onPointerUp() override;
  void onPointerClick() override;
};

/// Relays the taps on a panel's view.
class PanelTracker : public Component {
 public:
  Cell arrayRef;

  void onEnable() override;
  void onPointerClick() override;
};

/// The view's component of this type, added if it has none.
template <class T>
T& getOrAdd(Object& view) {
  T* existing = view.get<T>();
  return existing != nullptr ? *existing : view.add<T>();
}

}  // namespace quillby
