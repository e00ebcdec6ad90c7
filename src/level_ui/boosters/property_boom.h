#pragma once

#include "platform/platform.h"

namespace quillby {

/// The input of a booster button.
class PropertyBoom : public Component {
 public:
  /// A booster's effect is over, so the driver may let the player swap again.
  static inline bool PropertyUse = false;
};

}  // namespace quillby
