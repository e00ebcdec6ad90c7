#pragma once

#include "platform/platform.h"

namespace quillby {

/// Gives the `WinningConditions` on this object its pictures: the boss and its health bar, the
/// caged monster, the exit markers and the spark of the bonus. The level's interface sets
/// `popEffectOrigin` to its moves counter.
void wireGoals(Object& gameManagerObject);

}  // namespace quillby
