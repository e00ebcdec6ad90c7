#pragma once

#include "platform/platform.h"

namespace quillby {

class AudioPlayer;
class DownPanelManager;

/// The panel of the prize wheel. The first spin of a day is free, and each further one costs more.
class PanelLucky : public Component {
 public:
  /// Forgets the spins of an earlier day, and gives today's date. The day is read at every spin and
  /// while the map is open, so that a wheel or a map left open past midnight offers the new day's
  /// free spin.
  static std::string startDayIfNew();
  static int spinPrice();
  /// How often an open wheel and the map's bar read the calendar for a new day.
  static constexpr int kDayCheckFrames = 6;

  Ref<Object> PanelShop;
  Ref<AudioPlayer> ap;
  /// The map's music and the wheel's.
  std::array<AudioClip, 2> BgMusics;
  Ref<DownPanelManager> downManage;
  Ref<Label> coinLbl;

  void onUpdate() override { setCoinLabel(); }
  void onDisable() override;

  void luckyPanelShow();
  void CLoseLayer();
  void LuckySpinBtn();
  void GiftCard();
  void setCoinLabel();
  static std::string setCoinNumberFont();

 private:
  [[nodiscard]] bool isTurning() const;
  void changeMusic(const AudioClip& music);
};

}  // namespace quillby
