#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "data/level/cell.h"

namespace quillby {

enum class GuideType { Guide_null, Guide_selectLayer, Guide_gameLayer, Guide_gameLayerProperty };

/// One step of an in-level guide.
struct GuideStep {
  static constexpr Cell kNoCell{-1, -1};

  /// The localisation term of its text.
  std::string_view label;
  /// The cells raised above the overlay.
  std::vector<Cell> point;
  /// The one swap that it allows. A booster is dropped on the first of the two cells.
  std::array<Cell, 2> exchangepoint{kNoCell, kNoCell};

  /// False for a step that waits for the next button.
  [[nodiscard]] bool hasMove() const { return exchangepoint[0] != kNoCell; }
  /// Whether these are the step's two cells, in either order.
  [[nodiscard]] bool allowsSwap(Cell a, Cell b) const {
    return hasMove() && (exchangepoint == std::array{a, b} || exchangepoint == std::array{b, a});
  }
};

/// The tutorial's fixed tables, by level index: the level's number less one.
struct GuideTypeData {
  /// The two late guides, of the silver coins and the cages.
  static constexpr std::array have_guide_level{235, 236};
  /// The terms of the map's hints: the spin, the star mission, the pet mission.
  static constexpr std::array guideselectl_label{"You have a free spin today ! Good luck!",
                                                 "You have completed a star mission!",
                                                 "You have completed a pet mission today!"};

  static GuideType level_have_guide(int levelIndex);
  /// Empty for a level without a guide.
  static std::span<const GuideStep> steps(int levelIndex);
  static int guidegamelnewplay_num(int levelIndex);
  /// A step that the level does not have shows nothing and allows no move.
  static const GuideStep& step(int levelIndex, int stepIndex);
};

}  // namespace quillby
