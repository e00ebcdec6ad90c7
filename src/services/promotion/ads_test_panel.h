#pragma once

#include "platform/platform.h"

namespace quillby {

/// The test mode's panel for trying the ads and the promotion window.
class AdsTest : public Component {
 public:
  /// Appears once there is a promotion to show.
  Ref<Object> crossBtn;

  void Back() { scenes::load(0); }
  void TestScene() { scenes::load(1); }
  void AdsScene() { scenes::load(2); }
  /// Deletes every plain setting.
  void Clear();
  void ShowPromoWindow(int hour);

  void onStart() override;
};

}  // namespace quillby
