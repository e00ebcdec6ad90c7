#pragma once

#include "data/level/level_file.h"

namespace quillby::sketch {

/// The letter of each colour slot.
inline constexpr std::string_view kColourLetters = "bygrnpsj";

/// What one token of a sketch's grid says.
struct SketchCell {
  /// Lowest first; none for a plain cell.
  LevelLayout::MultiPanelArray layers;
  int tag = 0;
  int piece = piece_type::kNormal;
  /// The colour slot plus one; 0 for any.
  int colour = 0;
  /// The number of the `mix` line that the colour is drawn from; 0 for none.
  int mix = 0;
  bool startsEmpty = false;
  bool treasureExit = false;
  bool climberGoal = false;
  bool wallLeft = false;
  bool wallRight = false;
  bool wallAbove = false;
  bool wallBelow = false;

  /// Throws `LevelFileError`.
  static SketchCell parse(std::string_view token);
  /// Leaves out what the notation cannot say.
  [[nodiscard]] std::string token() const;
};

}  // namespace quillby::sketch
