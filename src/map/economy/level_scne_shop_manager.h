#pragma once

#include "map/economy/prize.h"
#include "platform/platform.h"

namespace quillby {

class AudioPlayer;

/// The shop, which sells boosters for coins. A screen that finds the player short of coins shows
/// the shop's object and calls `ChangePanelAndButton(kCoinOffer)`.
class LevelScneShopManager : public Component {
 public:
  static constexpr int kPackages = 1;
  static constexpr int kBoosters = 2;
  /// The packages, under the page that tells how coins are earned.
  static constexpr int kCoinOffer = 3;
  /// Where the marker stands under each tab.
  static constexpr Vec2 kPackagesMark{-156, 214};
  static constexpr Vec2 kBoostersMark{3, 214};

  struct Offer {
    int price = 0;
    Prizes goods;
  };

  static const std::array<Offer, 3> packages;
  /// For each booster, the pack of three and then the pack of ten.
  static const std::array<Offer, 10> packs;

  Ref<AudioPlayer> audioPlayer;
  Ref<Object> panel_package;
  Ref<Object> panel_booster;
  Ref<Object> panel_coins1;
  Ref<Object> heartPanel;
  Ref<Object> button_package;
  Ref<Object> button_booster;
  /// The marker that slides to the selected tab.
  Ref<Object> jian_tou;
  Template effect_button;
  std::vector<Ref<Object>> onScreenParticles;
  std::vector<Template> ParticleExamples;
  Ref<Label> coinNum;
  Event<const Prizes&> paid;

  void onEnable() override;
  void onStart() override;
  void onDisable() override;

  void ShopShow();
  void ShopHide();
  void ChangePanelAndButton(int tag);
  void ButtonPackge() { ChangePanelAndButton(kPackages); }
  void ButtonBooster() { ChangePanelAndButton(kBoosters); }
  void ButtonCoins() { ChangePanelAndButton(kCoinOffer); }
  void closeMoCoinsPanel() { panel_coins1->hide(); }

  void Button_Package_ZuHe1() { buy(packages[0]); }
  void Button_Package_ZuHe2() { buy(packages[1]); }
  void Button_Package_ZuHe3() { buy(packages[2]); }
  void Button_Booster_PropertyOne1() { buy(packs[0]); }
  void Button_Booster_PropertyOne2() { buy(packs[1]); }
  void Button_Booster_PropertyNine1() { buy(packs[2]); }
  void Button_Booster_PropertyNine2() { buy(packs[3]); }
  void Button_Booster_PropertyH1() { buy(packs[4]); }
  void Button_Booster_PropertyH2() { buy(packs[5]); }
  void Button_Booster_PropertyV1() { buy(packs[6]); }
  void Button_Booster_PropertyV2() { buy(packs[7]); }
  void Button_Booster_PropertyReFreash1() { buy(packs[8]); }
  void Button_Booster_PropertyReFreash2() { buy(packs[9]); }

  // Coins are not for sale, so these only click.
  void Button_Coins_1() { click(); }
  void Button_Coins_2() { click(); }
  void Button_Coins_3() { click(); }
  void Button_Coins_4() { click(); }
  void Button_Coins_5() { click(); }

 private:
  void buy(const Offer& offer);
  void click();
  void showCoins();
  void initEffect();
  void createEffect(int index, Vec3 position);
  Routine CheckForDeletedParticles();
};

}  // namespace quillby
