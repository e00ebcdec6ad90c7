#pragma once

#include "scenes/kit/style.h"

namespace quillby::widgets {

/// World units for each design pixel of the interface.
inline constexpr float kInterfaceScale = 0.0025f;

/// The "UI Root" with its camera. Under it the screen runs from (-240, -400) to (240, 400).
Ref<Object> interfaceRoot(Object& scene);

/// A picture that fills the window behind everything else.
Ref<Backdrop> backdrop(Object& scene, std::string_view picture);

enum class Edge { Top, Bottom };

/// A group that follows an edge of a window that is taller than the design screen. Its children
/// are placed in ordinary screen coordinates.
Ref<Object> pinned(Object& parent, std::string name, Edge edge);

/// The strip of a banner ad, which lies this far from its edge of the window, and how far what
/// keeps clear of it moves aside. The strip slides in from beyond the edge as fast as that moves,
/// so that the two never meet.
inline constexpr float kBannerHeight = 26;
inline constexpr float kBannerWidth = 370;
inline constexpr float kBannerMargin = 4;
inline constexpr float kBannerClearance = kBannerHeight + 2 * kBannerMargin;
inline constexpr float kBannerSlideSeconds = 0.15f;

/// A group pinned to the bottom edge that rises over a banner ad there while one shows, so that
/// the banner covers none of it.
Ref<Object> pinnedAboveBanner(Object& parent, std::string name);

/// A place on a panel where a banner ad of the bottom edge shows while the panel is shown, for a
/// screen whose bottom edge has no room to spare: the strip keeps to the place, scaled to `width`,
/// and fades with the panel.
class BannerDock : public Component {
 public:
  explicit BannerDock(float stripWidth) : width(stripWidth) {}

  /// The dock shown last; null while there is none and the banner keeps to the edge.
  static const BannerDock* current();

  float width;

  void onEnable() override;
  void onDisable() override;
};

/// A dock on `parent` with its middle at `at`.
Ref<BannerDock> bannerDock(Object& parent, Vec2 at, float width);

/// Whether a banner ad lies along the bottom edge of the window, rather than on a dock.
[[nodiscard]] bool isBannerAtBottomEdge();

/// Calls `fit` when the object is shown, and again whenever the window changes size.
void keepFitted(Object& object, std::function<void()> fit);

}  // namespace quillby::widgets
