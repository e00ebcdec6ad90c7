#pragma once

#include "platform/platform.h"

namespace quillby {

/// Tells a tap from a drag by how far the pointer strays while it is down.
class TapWatch {
 public:
  void press() {
    origin_ = Input::pointer();
    strayed_ = false;
  }
  /// Whether the pointer has left the place of the press, now or since. Ask whenever it has moved.
  bool hasStrayed() {
    strayed_ = strayed_ || glm::distance(origin_, Input::pointer()) > kSlack * screen::density();
    return strayed_;
  }

 private:
  /// In design pixels.
  static constexpr float kSlack = 12;

  Vec2 origin_{0};
  bool strayed_ = false;
};

}  // namespace quillby
