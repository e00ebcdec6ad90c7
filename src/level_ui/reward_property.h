#pragma once

#include "platform/platform.h"

namespace quillby {

class GameUIManager;

/// The panel that shows the boosters of a first win: a burst, and a flight to the shelf, whose
/// count then shows them. The gift itself is given and saved with the win, so that closing the game
/// during the flight cannot lose it. Its own object stays active while `bg` is hidden.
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
  /// Gives the level's gift, unless the win has given it already, and shows it flying to the
  /// shelf.
  void showRewardPanel(int level);
  void hideRewardPanel() { bg->hide(); }
  /// However the flight ends, the shelf then counts the gift.
  void onDestroy() override { land(); }

  struct Gift;

 private:
  Routine targetToMove(int level);
  void land();

  const Gift* arriving_ = nullptr;
};

}  // namespace quillby
