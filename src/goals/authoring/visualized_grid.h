#pragma once

#include <optional>
#include <vector>

#include "data/board_options.h"
#include "platform/core/math.h"

namespace quillby {

/// The lines that the authoring tool lays over a board: its corners, its cells, and the part of
/// each cell that a piece fills. The game itself never shows them.
class VisualizedGrid {
 public:
  /// What the grid needs to know of the driver.
  struct Geometry {
    BoardType boardType = BoardType::Square;
    int boardWidth = 0;
    int boardHeight = 0;
    float size = 1;
    float paddingPercentage = 0;
    bool showCorners = true;
    bool showGrid = true;
    bool showPaddedTile = true;
    Vec3 position{0};
  };

  /// A board's corners, and the centres of cells of size `step` counted from each of them.
  struct VectorFrame {
    Vec2 TopL{0};
    Vec2 TopR{0};
    Vec2 BottomL{0};
    Vec2 BottomR{0};
    float z = 0;

    VectorFrame Set(Vec2 topL, Vec2 topR, Vec2 bottomL, Vec2 bottomR, float depth) {
      return *this = {topL, topR, bottomL, bottomR, depth};
    }
    [[nodiscard]] Vec3 CalculatePosFromTopLeft(int x, int y, float step) const;
    [[nodiscard]] Vec3 CalculatePosFromTopRight(int x, int y, float step) const;
    [[nodiscard]] Vec3 CalculatePosFromBottomLeft(int x, int y, float step) const;
    [[nodiscard]] Vec3 CalculatePosFromBottomRight(int x, int y, float step) const;
    [[nodiscard]] Vec3 CalculatePosFromBottomLeftHex(int x, int y, float step) const;
  };

  struct Line {
    Vec3 from;
    Vec3 to;
    Color color;
  };

  static constexpr Color kCornerColor = rgb(0xff0000);
  static constexpr Color kCellColor = rgb(0x00ff00);
  static constexpr Color kPaddedColor = rgb(0x0000ff);

  /// The corners are worked out afresh once in this many draws.
  int refreshRate = 7;
  int internalTimer = 99;
  std::optional<Geometry> gm;
  VectorFrame Corners;

  [[nodiscard]] float ratio() const;
  [[nodiscard]] float yOffset() const;
  [[nodiscard]] Vec3 TileSize2D() const;
  [[nodiscard]] Vec3 TileSize2DPadded() const;
  /// The centre of a cell.
  [[nodiscard]] Vec3 Item(int x, int y) const;

  void SetValues();
  /// The lines in world units; none without a board.
  std::vector<Line> draw();

 private:
  [[nodiscard]] bool isHexagon() const { return gm && gm->boardType == BoardType::Hexagon; }
  void addCorner(std::vector<Line>& lines, Vec2 corner, Vec2 inwards) const;
};

}  // namespace quillby
