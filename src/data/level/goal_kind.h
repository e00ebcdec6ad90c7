#pragma once

namespace quillby {

/// What a goal row counts. Rows are shown in this order.
enum class GoalKind {
  Colour = 1,
  RandomMonster,
  Treasure,
  Shade,
  Boss,
  UpMonster,
  Lollipop,
  ChristmasTree,
  ColorJelly,
  LinePiece,
  BombPiece,
  RainbowPiece,
  SilverCoin,
  Chocolate,
};

}  // namespace quillby
