#pragma once

#include "platform/platform.h"

namespace quillby {

class Board;
class PropertyControl;
struct Booster;

/// The input of the five booster buttons. A press buys a booster if the player has none; otherwise
/// it shuffles at once, or picks the booster up to be dragged over the board and dropped on a cell.
/// Boosters are not moves. The effects are those of the `PropertyControl` on the same object.
class PropertyBoom : public Component {
 public:
  /// A booster's effect is over, so the driver may let the player swap again.
  static inline bool PropertyUse = false;

  /// How far the ray that looks for a button is bent at the depth `distance`; 0 keeps it straight.
  Vec3 offset{0};
  float distance = 1000;
  /// The picture that follows the finger.
  Ref<Sprite> middle_sprites;
  /// Single cell, three by three, row, column.
  std::array<std::string, 4> property;

  void onStart() override;
  void onUpdate() override;

  /// Buys one if the player has the coins.
  static void buy(const Booster& booster);
  /// Whether a booster can be dropped on the cell.
  static bool isTarget(const Board& cell);
  /// Applies the picked booster, unless a guide wants it elsewhere.
  void Property_Boom(int x, int y);

  [[nodiscard]] std::optional<RayHit> BentRayCast(const Ray& ray) const;
  [[nodiscard]] Vec3 GetInverseCurvedPosition(Vec3 point) const;
  static bool IsDoubleRangeCloseEnough(Vec2 a, Vec2 b);

 private:
  void touch_begin();
  void touch_move();
  void touch_end();
  /// The nearest target in range of the marker; null if none.
  [[nodiscard]] const Board* cellUnderMarker() const;

  Ref<PropertyControl> p_control;
  int currnt_tag = 0;
};

}  // namespace quillby
