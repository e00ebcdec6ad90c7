#pragma once

#include <map>

#include "goals/authoring/sketch_cell.h"

namespace quillby::sketch {

/// The weight of a colour that a sketch names without one.
inline constexpr int kUsualWeight = 10;
/// What ends the row of a belt that carries to the right, and to the left.
inline constexpr std::string_view kBeltRight = ">>";
inline constexpr std::string_view kBeltLeft = "<<";

/// One level of a sketch while its lines are being read. Its operations throw `LevelFileError`.
class Draft {
 public:
  Draft();

  /// Takes a header line or a row of the grid, without its comment.
  void take(std::vector<std::string> words);
  /// The level with its frame, skins and flags worked out, but not yet checked.
  [[nodiscard]] LevelFile build() const;

 private:
  void takeRow(std::vector<std::string> words);
  void placeCell(LevelFile& level, Cell at, const SketchCell& cell) const;
  void chooseColours(LevelFile& level) const;

  LevelGoals goals_;
  std::vector<int> weights_;
  std::map<int, std::vector<int>> mixes_;
  /// From the top.
  std::vector<std::vector<SketchCell>> rows_;
  std::vector<int> belts_;
  std::vector<std::vector<std::string>> sets_;
  bool framed_ = true;
};

/// Where a level's treasures leave, or what its climbers must not reach, when the grid marks no
/// cell: the lowest or the highest cell of each column that can ever hold a piece.
std::vector<Cell> columnEnds(const LevelFile& level, bool highest);

}  // namespace quillby::sketch
