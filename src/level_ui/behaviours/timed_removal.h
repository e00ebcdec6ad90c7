#pragma once

#include "platform/platform.h"

namespace quillby {

/// Removes a particle effect, or hands it back to its pool, once its last particle has died. It
/// goes on the object that has the `ParticleSystem`.
class Lifespan : public Component {
 public:
  void onEnable() override;
};

/// Removes its object some seconds after it starts.
class DestoryMe : public Component {
 public:
  static constexpr float kUsualSeconds = 3;

  DestoryMe() = default;
  explicit DestoryMe(float delay) : destroytime(delay) {}

  /// 0 stands for `kUsualSeconds`.
  float destroytime = 0;

  void onStart() override;
  void doDestroy() { object().destroy(); }
};

/// Removes its object after it has been shown for a second.
class DestoryByMyself : public Component {
 public:
  void onStart() override;
};

/// Removes its object after it has been shown for two seconds.
class EffectManager : public Component {
 public:
  void onStart() override;
};

}  // namespace quillby
