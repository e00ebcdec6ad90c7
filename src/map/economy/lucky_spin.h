#pragma once

#include "map/economy/prize.h"
#include "platform/platform.h"

namespace quillby {

class AudioPlayer;

/// The prize wheel. Its arrow races for a second, jumps to a drawn angle and runs out from there,
/// always equally far. The angle is saved with the payment, so no spin is ever lost.
class LuckySpin : public Component {
 public:
  static constexpr int kSectors = 8;
  /// By prize number less one. Prize 1 lies just left of the top, and the rest follow clockwise.
  static const std::array<Prizes, kSectors> prizes;

  /// Pays the spin that was cut short, if there is one.
  static void payInterruptedSpin();

  Ref<Object> ArrowIcon;
  /// The prize on show, with the children "Sprite" and "Label".
  Ref<Object> LuckySprite;
  Ref<Object> shieldLayer;
  /// The prizes' pictures, in the order of `prizes`.
  std::array<std::string, kSectors> Lucky;
  Ref<Object> particleLucky;
  /// The glow round the turning wheel.
  Ref<Object> guangquan;
  /// The price, with the child "num", and what stands in its place while the spin is free.
  Ref<Object> spinCoin;
  Ref<Object> spinLabel;
  Ref<AudioPlayer> ap;
  bool isRotation = false;

  void onEnable() override;
  void onUpdate() override;
  void onDisable() override;

  void beginSpin();
  void ResultLastTurtable();
  /// Pays and shows the prize at an angle from -180 to 180, and gives its number.
  int GetRandomArenge(float angle);

 private:
  Routine HidePanel();
  void hidePrize();
  void showPrice();

  /// Degrees clockwise: the arrow's angle, its step in a frame, and its angle when it last slowed.
  int arengeSpeed = 0;
  int addSpeed = 0;
  int startArenge = 0;
  int SaveAnge = 0;
  int framesTurned_ = 0;
  /// The race is over and the arrow is running out.
  bool isStop = true;
};

}  // namespace quillby
