#pragma once

#include "platform/platform.h"

namespace quillby {

class AudioPlayer;

/// The map's popup that presents a random pet, and the way from it through the pets' pages and back
/// to the start panel.
class PanelPetAds : public Component {
 public:
  static constexpr Vec2 kRestPlace{0, 836};

  /// What is seen of the popup, once it has moved in.
  Ref<Object> body;
  Ref<Sprite> petBg;
  std::vector<std::string> pets;
  Ref<Object> playPanel;
  Ref<Object> PetPanel;
  Ref<Object> BuyPetsPanel;
  Ref<Label> namelbl;
  Ref<AudioPlayer> ap;

  /// Raises the popup for two picks in three of the levels that have it.
  static void maybePromotePet(int level);

  void onEnable() override;
  /// However the popup is left, it goes back to its rest.
  void onDisable() override;

  void playMoveIn();
  void CLoseLayer();
  void IknowBtnClick();
  void closePetPanel();
  void buyPet();
  void Back_BuyPetPanel();

 private:
  Routine showThis();
  Routine ShowPetPanel();
};

}  // namespace quillby
