#pragma once

// The numbers by which level files name kinds. They are the order of the driver's type tables.

namespace quillby {

namespace piece_type {
enum : int {
  kNormal,
  kHorizontal,
  kVertical,
  kBomb,
  kSpecialFive,
  kSpecialSix,
  kTreasure,
  kMoveUpMonster,
  kCountDownBoom,
  kLollipop,
  kWrappedLollipop,
  kPopOff,
  kPopOn,
  kCoin,
  kSilverCoin,
  kCrystalBall,
  kCount
};
}  // namespace piece_type

namespace panel_type {
enum : int {
  kBasic,
  kEmpty,
  kBlock,
  kShaded,
  kRock,
  kJelly,
  kFrost,
  kLocked,
  kPortalA,
  kPortalB,
  kChristmasTree,
  kColorJelly,
  kChocolate,
  kFlowerpot,
  kFlower,
  kRandomMonster,
  kBoss,
  kEmptyNoFalling,
  kConveyorRight,
  kConveyorLeft,
  kSnowMonster,
  kOctopus,
  kFlipSlate,
  kPortalAA,
  kPortalBB,
  kCount
};

/// The durability that a new layer of the kind gets.
constexpr int defaultStrength(int type) {
  switch (type) {
    case kBasic:
    case kSnowMonster:
      return 0;
    case kChristmasTree:
    case kRandomMonster:
    case kBoss:
      return 3;
    default:
      return 1;
  }
}

/// What a layer of the kind means for the piece in its cell.
enum class Hold {
  /// No hit ever removes the layer, and no piece stands in its cell.
  Never,
  /// The cell holds a piece that can be swapped.
  Piece,
  /// The layer keeps the cell's piece out of play, or the piece out of the cell, until it is worn
  /// away or moves on; what lies under it decides.
  Covers,
};

constexpr Hold holds(int type) {
  switch (type) {
    case kEmpty:
    case kBlock:
    case kEmptyNoFalling:
    case kPortalA:
    case kPortalB:
    case kFlowerpot:
    case kOctopus:
      return Hold::Never;
    case kBasic:
    case kShaded:
    case kConveyorRight:
    case kConveyorLeft:
    case kFlipSlate:
    case kPortalAA:
    case kPortalBB:
      return Hold::Piece;
    default:
      return Hold::Covers;
  }
}
}  // namespace panel_type

namespace wall_type {
enum : int { kBlank, kWall, kCount };

constexpr int defaultStrength(int type) {
  return type == kWall ? 1 : 0;
}
}  // namespace wall_type

namespace colour_slot {
/// The first six are the ordinary colours.
enum : int { kBlue, kYellow, kGreen, kRed, kBrown, kPurple, kStrawberry, kSauce, kCount };
inline constexpr int kOrdinaryCount = kStrawberry;
/// The length of a list that has an entry for each slot.
inline constexpr int kListLength = 9;
}  // namespace colour_slot

inline constexpr int kTreasureKinds = 3;

}  // namespace quillby
