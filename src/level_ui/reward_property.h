#pragma once

#include "platform/platform.h"

namespace quillby {

class GameUIManager;

/// The panel that hands out the boosters of a first win: a burst, a flight to the shelf, and then
/// the gift is added and noted as given. Its own object stays active while `bg` is hidden.
class RewardProperty : public Component {
 public:
  static constexpr int kAmount = 3;

  Ref<GameUIManager> gum;
  Ref<Object> bg;
  Ref<Sprite> target_sprite;
  Ref<Sprite> move_sprite;
  Ref<ParticleSystem> effect_kuo;
  /// Both by booster: single cell, three by three, row, column.
  std::array<std::string, 4> sprite_name;
  std::array<Ref<Object>, 4> to_position;

  /// The level has a booster gift that has not been given yet.
  [[nodiscard]] static bool isDue(int level);
  /// The index of the level's booster; 0 for a level without one.
  [[nodiscard]] static int getTag(int level);
  /// Adds the level's gift and notes it as given, unless it has been given already. True if it
  /// was given now.
  static bool give(int level);
  void showRewardPanel(int level);
  void hideRewardPanel() { bg->hide(); }

 private:
  Routine targetToMove(int level);
};

}  // namespace quillby
