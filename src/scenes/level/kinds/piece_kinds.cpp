/*
 * Fills a manager with the piece kinds, in the order of their type numbers, and gives each its
 * skins and score. The normal piece comes first, then the five special ones, then the kinds that
 * no match makes. Two helpers carry the shared settings: one sets skin and score, and the other
 * builds on it for the passive kinds. The climbing monster sets itself up elsewhere but keeps its
 * turn here.
 */
#include "data/level/type_numbers.h"
#include "engine/kinds/normal_piece.h"
#include "scenes/kit/basics.h"
#include "scenes/level/kinds/kind_effects.h"
#include "scenes/level/kinds/kinds.h"
#include "scenes/level/kinds/monster_kinds.h"
#include "scenes/level/kinds/skins.h"
#include "types/pieces/bomb_piece.h"
#include "types/pieces/changing_pieces.h"
#include "types/pieces/coin_pieces.h"
#include "types/pieces/collectable_pieces.h"
#include "types/pieces/count_down_boom.h"
#include "types/pieces/line_pieces.h"
#include "types/pieces/special_five.h"
#include "types/pieces/special_six.h"

namespace quillby {
namespace {

// Points for each cell, before the combo's multiplier.
constexpr int kPlantScore = 20;
constexpr int kLineScore = 30;
constexpr int kBombScore = 40;
constexpr int kRainbowScore = 50;
constexpr int kSixScore = 60;

template <class Kind>
Kind& addKind(Object& manager, std::vector<Template> skin, int score) {
  auto& kind = manager.add<Kind>();
  kind.skin = std::move(skin);
  kind.scorePerCube = score;
  return kind;
}

/// A kind that no match makes, and that the end of a level does not set off.
template <class Kind>
Kind& addPassive(Object& manager, std::vector<Template> skin) {
  auto& kind = addKind<Kind>(manager, std::move(skin), kPlantScore);
  kind.createdByMatch = false;
  kind.ignorePopSpecial = true;
  // Decided at compile time. A coloured kind gets the same weight, 1, for each ordinary colour
  // slot; one without colour is marked as special and set to ignore resets.
  if constexpr (std::derived_from<Kind, ColouredPiece>) {
    kind.weights.assign(colour_slot::kOrdinaryCount, 1);
  } else {
    kind.isSpecial = true;
    kind.ignoreReset = true;
  }
  return kind;
}

void addSpecials(Object& manager) {
  using skins::coloured;
  using skins::shimmer;
  // Made once and given to four of the kinds below; `SpecialSix` gets none.
  const auto absorbed = kind_effects::absorbedPlants();
  // The halo is longer in the piece's own direction: 88 wide and 50 high here, the other way round
  // for the vertical piece.
  addKind<HorizontalPiece>(manager, coloured("piece_h_", shimmer({88, 50})), kLineScore)
      .HorizontalMergeEffect = absorbed;
  addKind<VerticalPiece>(manager, coloured("piece_v_", shimmer({50, 88})), kLineScore)
      .VerticalMergeEffect = absorbed;
  addKind<BombPiece>(manager, coloured("piece_bomb_", shimmer({80, 80})), kBombScore)
      .BoomMergeEffect = absorbed;

  // One skin serves, as this kind has no colour slots. `addKind` does not mark a kind as special,
  // so that is done by hand here and for `SpecialSix`.
  auto& rainbow = addKind<SpecialFive>(manager, {skins::picture("piece_rainbow", skins::radiate)},
                                       kRainbowScore);
  rainbow.isSpecial = true;
  rainbow.fiveMergeEffect = absorbed;
  rainbow.beamEffect = kind_effects::rainbowBeams();
  addKind<SpecialSix>(manager, {skins::picture("piece_six", skins::radiate)}, kSixScore).isSpecial =
      true;
}

// A trimming for the countdown's skins. The text starts empty, and the name comes from
// `CountDownBoom`, so both sides use the same one.
void addDial(Object& view) {
  widgets::label(view, CountDownBoom::kDialName, "", {.size = 17, .fit = {20, 0}, .at = {0, -4}});
}

}  // namespace

// No number is written down here: a kind's place in the sequence is its only link to its type
// number. With `NormalPiece` at 0, `addSpecials` takes 1 to 5 and the treasure gets 6, so moving a
// call renumbers what follows.
void addPieceKinds(Object& manager) {
  using skins::coloured;
  using skins::glint;
  using skins::picture;
  addKind<NormalPiece>(manager, coloured("piece_"), kPlantScore);
  addSpecials(manager);
  // Treasure pictures count from 0, hence the last is `kTreasureKinds - 1`.
  addPassive<TreasurePiece>(manager,
                            skins::numbered("piece_treasure_", 0, kTreasureKinds - 1, glint))
      .isDestructible = false;
  addClimbingMonsterKind(manager);
  addPassive<CountDownBoom>(manager, coloured("piece_countdown_", addDial));
  addPassive<LollipopPiece>(manager, {picture("piece_lollipop", glint)});
  // Destroying it right after its splash would take the unwrapped one with it, uncounted.
  addPassive<LollipopPiece_2>(manager, {picture("piece_lollipop_wrapped")}).isDestructible = false;
  addPassive<PopPieceOff>(manager, coloured("piece_pop_off_"));
  addPassive<PopPieceOn>(manager, coloured("piece_pop_on_"));
  addPassive<ConiPiece>(manager, coloured("piece_coin_", glint));
  addPassive<SilverCoinPiece>(manager, {picture("piece_silver_coin", glint)});
  addPassive<CrystalBallPiece>(manager, coloured("piece_crystal_", glint));
}

}  // namespace quillby
