#pragma once

#include "platform/platform.h"

namespace quillby {

/// Dresses a day's cell of the daily reward as open, next or claimed. The cell is named "1" to "7"
/// and has the children "Background 1" (open), "Background 2" (next or claimed) and "Sprite" (the
/// tick).
class RewardSpriteChange : public Component {
 public:
  void onCreate() override;
};

}  // namespace quillby
