#pragma once

#include "platform/platform.h"

namespace quillby {

/// Keeps the label of its own object showing the player's coins.
class CoinNumber : public Component {
 public:
  void onEnable() override { refresh(); }
  void onUpdate() override;

 private:
  void refresh();

  std::optional<int> oldCoinNum;
};

/// Keeps the counter of a booster button up to date. The button's name tells which booster it is.
class BootmPropertyNUm : public Component {
 public:
  /// The counter, whose child "Text" has the label, and the coin that stands in for it at 0.
  Ref<Object> text_num;
  Ref<Object> coin;

  void onUpdate() override;

 private:
  int num = 0;
};

/// How many the player has of the booster with this tag; 0 for an unknown tag.
int boosterCount(int tag);
/// Shows `count` on a booster's counter, or the coin that offers one when there is none.
void showBoosterCount(Object& counter, Object& coin, int count);

}  // namespace quillby
