#pragma once

namespace quillby {

/// Puts every static that outlives a scene back to its value at the start of a run, so that one
/// process can hold several runs. The settings stay as they are.
void resetStatics();

}  // namespace quillby
