#pragma once

namespace quillby {

enum class BoardType { Square, Hexagon };

/// The way that pieces fall.
enum class Gravity { UP, DOWN, LEFT, RIGHT };

/// How empty cells are refilled.
enum class NewPieceMethod { Appear, FallByGravity };

}  // namespace quillby
