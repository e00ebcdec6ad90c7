/*
 * Picks one of three looks from the stored reward record, once, when the cell is created.
 */
#include "map/panels/reward_sprite_change.h"

#include "data/store/records.h"
#include "map/panels/star_widgets.h"

namespace quillby {

void RewardSpriteChange::onCreate() {
  const DailyRewardRecord& rewardData = Records::get().reward;
  const int index = levelNamedBy(object()) - 1;
  // With days at 2, cell "3" has index 2 and is next, whatever isReward holds.
  const bool next = index == rewardData.days;
  const bool claimed = !next && rewardData.isReward.at(index);
  object().child("Background 1").setActive(!next && !claimed);
  object().child("Background 2").setActive(next || claimed);
  object().child("Sprite").setActive(claimed);
}

}  // namespace quillby
