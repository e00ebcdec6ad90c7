#pragma once

namespace quillby {

/// Raises the map's panel flag for one of the three features that a hint points at, and asks a
/// running hint to close.
void noteFeatureOpened();
/// Lowers the map's panel flag once a panel has been hidden, unless another is still shown.
void notePanelClosed();

}  // namespace quillby
