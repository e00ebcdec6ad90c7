#pragma once

#include "map/tap_watch.h"

namespace quillby {

class AudioPlayer;

/// Turns a tap on the map into a choice of level. The map is drawn bent, so the ray through the
/// pointer is bent back, piece by piece, to find what the player sees there.
class BendRaycast : public Component {
 public:
  /// The tags of the colliders that can be tapped. A level's is on a child of its node.
  static constexpr const char* kLevelTag = "LevelTag";
  static constexpr const char* kCoinTag = "CoinBtn";

  Ref<AudioPlayer> ap;

  void onUpdate() override;
  static std::optional<RayHit> BentRayCast(const Ray& ray);
  static Vec3 GetInverseCurvedPosition(Vec3 point) { return Camera::main()->unbend(point); }
  static void showPanelAds();

 private:
  void pickLevel(Object& node);

  TapWatch tap_;
  bool pressedOnMap_ = false;
};

}  // namespace quillby
