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
