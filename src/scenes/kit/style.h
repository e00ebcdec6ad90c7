#pragma once

#include "platform/platform.h"

namespace quillby::widgets {

namespace palette {
inline constexpr Color kWhite = rgb(0xffffff);
inline constexpr Color kCream = rgb(0xfff6dc);
inline constexpr Color kBark = rgb(0x6b3410);
inline constexpr Color kInk = rgb(0x7a4318);
inline constexpr Color kWood = rgb(0xa9622a);
inline constexpr Color kGold = rgb(0xffe14d);
inline constexpr Color kOrange = rgb(0xff9a2e);
inline constexpr Color kRed = rgb(0xe8392f);
inline constexpr Color kPink = rgb(0xff6f9f);
inline constexpr Color kPurple = rgb(0xa866f0);
inline constexpr Color kBlue = rgb(0x45b4ff);
inline constexpr Color kGreen = rgb(0x6fd030);
inline constexpr Color kVeil = rgb(0x0c1a30, 0.66f);
}  // namespace palette

/// White, outlined lettering that stands up from any background.
inline constexpr TextStyle kTitleText{.size = 32, .outline = 3.5f, .drop = 2};
inline constexpr TextStyle kNumberText{.size = 26, .outline = 3, .drop = 1.5f};
inline constexpr TextStyle kScoreText{.size = 40, .color = palette::kGold, .outline = 4, .drop = 2};
/// Plain brown lettering for cream panels.
inline constexpr TextStyle kHeadingText{.size = 26, .color = palette::kInk};
inline constexpr TextStyle kBodyText{.size = 20, .color = palette::kInk, .lineSpacing = 1.3f};
inline constexpr TextStyle kCaptionText{.size = 16, .color = palette::kWood};

/// Sorting orders in the interface. Whatever is inside a panel may add up to 99 of its own.
namespace order {
inline constexpr int kHud = 100;
inline constexpr int kPanel = 200;
/// A panel that another panel opens.
inline constexpr int kSubPanel = 300;
/// Any panel may send the player to the shop.
inline constexpr int kShop = 400;
inline constexpr int kTutorial = 500;
inline constexpr int kNotice = 600;
/// Coins and prizes that fly over everything.
inline constexpr int kFlying = 700;
inline constexpr int kTransition = 800;
}  // namespace order

/// The colour of a button. Green goes on, orange spends, blue is neutral, pink gives up. Only round
/// buttons come in cream.
enum class Hue { Green, Orange, Blue, Pink, Grey, Cream };

}  // namespace quillby::widgets
