#pragma once

#include "platform/platform.h"

namespace quillby {

/// Pays the coins of a won level, fewer with each repeated win, and the companion's bonus. They are
/// all paid as the win is saved; the flight and the count on the win panel are only for show.
class GameWinAddCoinSkill : public Component {
 public:
  Ref<Label> GameWinCoin;
  /// The bonus trail.
  Ref<Object> tuowei;

  /// The path of the template for a pet that has a bonus.
  static std::string figurePath(int pet);
  /// What the companion adds to a win; 0 without such a skill.
  static int bonus();
  /// Credits the win that has just been saved.
  static void pay();

  void onStart() override;

 private:
  Routine LaterReward();
  void flyBonus();
  void ResetEffect(int pet_coin);
  Routine UpdateCoinLabel(int pet_coin);

  int Coin_num = 0;
};

}  // namespace quillby
