#pragma once

#include "platform/platform.h"

namespace quillby {

/// The boss's health bar: a slider on its own object, and a label that reads "left/full".
class BloodBar1 : public Component {
 public:
  /// Shows the two counts.
  void setBoolBarStatus();

  int current_count = 99;
  int total_count = 99;
  Ref<Label> blood_label;
};

}  // namespace quillby
