/*
 * Turns a board's geometry into coloured line segments. Each draw first lets `SetValues` bring the
 * stored corners up to date, then builds the corner marks from them and the cell boxes from
 * `Item`, which counts from the bottom left corner. Hexagonal boards use the same square
 * arithmetic, then squeeze x and shift y. Sizes are read through `gm.value()`, which throws when
 * there is no board, so `draw` tests `gm` first.
 */
#include "goals/authoring/visualized_grid.h"

#include <array>

namespace quillby {
namespace {

constexpr float kHexagonPitch = 0.865f;
constexpr float kHexagonLift = 0.25f;
constexpr float kTileDepth = 0.01f;
constexpr float kCornerLead = 0.5f;

// `inwards` holds the signs that lead from the corner into the board, and the added half reaches
// the cell's middle. From a top right corner at (4, 3) with step 1, cell (0, 0) lies at (3.5,
// 2.5).
Vec3 centreFrom(Vec2 corner, Vec2 inwards, int x, int y, float step, float z) {
  return {corner + inwards * (Vec2(x, y) + 0.5f) * step, z};
}

void addBox(std::vector<VisualizedGrid::Line>& lines, Vec3 centre, Vec3 size, Color color) {
  const Vec2 half = Vec2(size) / 2.f;
  const std::array corners{Vec3(-half.x, -half.y, 0), Vec3(half.x, -half.y, 0),
                           Vec3(half.x, half.y, 0), Vec3(-half.x, half.y, 0)};
  for (std::size_t i = 0; i < corners.size(); ++i) {
    // The modulo joins the last corner back to the first, which closes the outline.
    lines.push_back({centre + corners[i], centre + corners[(i + 1) % corners.size()], color});
  }
}

}  // namespace

Vec3 VisualizedGrid::VectorFrame::CalculatePosFromTopLeft(int x, int y, float step) const {
  return centreFrom(TopL, {1, -1}, x, y, step, z);
}

Vec3 VisualizedGrid::VectorFrame::CalculatePosFromTopRight(int x, int y, float step) const {
  return centreFrom(TopR, {-1, -1}, x, y, step, z);
}

Vec3 VisualizedGrid::VectorFrame::CalculatePosFromBottomLeft(int x, int y, float step) const {
  return centreFrom(BottomL, {1, 1}, x, y, step, z);
}

Vec3 VisualizedGrid::VectorFrame::CalculatePosFromBottomRight(int x, int y, float step) const {
  return centreFrom(BottomR, {-1, 1}, x, y, step, z);
}

Vec3 VisualizedGrid::VectorFrame::CalculatePosFromBottomLeftHex(int x, int y, float step) const {
  const Vec3 square = CalculatePosFromBottomLeft(x, y, step);
  // Even columns rise and odd ones sink by a quarter step, so neighbours stand half a step apart.
  // With the corner at (0, 0) and step 2, cell (1, 0) goes from (3, 1) to (2.595, 0.5).
  const float lift = x % 2 == 0 ? kHexagonLift : -kHexagonLift;
  return {square.x * kHexagonPitch, square.y + lift * step, z};
}

float VisualizedGrid::ratio() const {
  return isHexagon() ? kHexagonPitch : 1;
}

float VisualizedGrid::yOffset() const {
  return isHexagon() ? kHexagonLift : 0;
}

Vec3 VisualizedGrid::TileSize2D() const {
  return {Vec2(gm.value().size * ratio()), kTileDepth};
}

Vec3 VisualizedGrid::TileSize2DPadded() const {
  // On a square board, a padding of 20 and a size of 1 leave a side of 0.8.
  return {Vec2(TileSize2D()) * (1 - gm.value().paddingPercentage / 100), kTileDepth};
}

Vec3 VisualizedGrid::Item(int x, int y) const {
  const float step = gm.value().size;
  return isHexagon() ? Corners.CalculatePosFromBottomLeftHex(x, y, step)
                     : Corners.CalculatePosFromBottomLeft(x, y, step);
}

void VisualizedGrid::SetValues() {
  // The timer starts above the rate, so the first call sets the corners; at a rate of 7 the next
  // six calls keep them. A moved board may therefore be drawn at its old place for up to six
  // draws.
  if (++internalTimer < refreshRate) {
    return;
  }
  internalTimer = 0;
  const Geometry& board = gm.value();
  const Rect box =
      Rect::around(Vec2(board.position), Vec2(board.boardWidth, board.boardHeight) * board.size);
  Corners.Set({box.min.x, box.max.y}, box.max, box.min, {box.max.x, box.min.y}, board.position.z);
}

std::vector<VisualizedGrid::Line> VisualizedGrid::draw() {
  std::vector<Line> lines;
  if (!gm) {
    return lines;
  }
  SetValues();
  if (gm->showCorners) {
    addCorner(lines, Corners.TopL, {1, -1});
    addCorner(lines, Corners.TopR, {-1, -1});
    addCorner(lines, Corners.BottomL, {1, 1});
    addCorner(lines, Corners.BottomR, {-1, 1});
  }
  for (int x = 0; x < gm->boardWidth; ++x) {
    for (int y = 0; y < gm->boardHeight; ++y) {
      if (gm->showGrid) {
        addBox(lines, Item(x, y), TileSize2D(), kCellColor);
      }
      if (gm->showPaddedTile) {
        addBox(lines, Item(x, y), TileSize2DPadded(), kPaddedColor);
      }
    }
  }
  return lines;
}

void VisualizedGrid::addCorner(std::vector<Line>& lines, Vec2 corner, Vec2 inwards) const {
  const auto point = [&](Vec2 offset) {
    const Vec2 at = corner + offset * gm.value().size;
    // x is scaled from zero, as for hexagonal cells, so marks and cells keep to the same columns;
    // y moves outwards, away from the board.
    return Vec3(at.x * ratio(), at.y - inwards.y * yOffset(), Corners.z - kCornerLead);
  };
  lines.push_back({point({0, 0}), point({inwards.x, 0}), kCornerColor});
  lines.push_back({point({0, 0}), point({0, inwards.y}), kCornerColor});
}

}  // namespace quillby
