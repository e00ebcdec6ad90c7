#pragma once

#include "platform/platform.h"

namespace quillby {

/// A label that shows how many stars the player has won in all.
class SnowNumber : public Component {
 public:
  static int getSnowNumber() { return store::getInt("SnowTotalNumber"); }

  void onStart() override { object().require<Label>().setNumber(getSnowNumber()); }
};

}  // namespace quillby
