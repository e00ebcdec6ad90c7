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
inline constexpr float kBannerMargin = 4;
inline constexpr float kBannerClearance = kBannerHeight + 2 * kBannerMargin;
inline constexpr float kBannerSlideSeconds = 0.15f;

/// A group pinned to the bottom edge that rises over a banner ad there while one shows, so that
/// the banner covers none of it.
Ref<Object> pinnedAboveBanner(Object& parent, std::string name);

/// Calls `fit` when the object is shown, and again whenever the window changes size.
void keepFitted(Object& object, std::function<void()> fit);

}  // namespace quillby::widgets
