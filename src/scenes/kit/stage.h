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

/// Calls `fit` when the object is shown, and again whenever the window changes size.
void keepFitted(Object& object, std::function<void()> fit);

}  // namespace quillby::widgets
