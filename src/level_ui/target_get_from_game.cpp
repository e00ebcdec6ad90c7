/*
 * Fills an end panel with the level's goals, taking the needed counts from the rows stored at the
 * start and the progress from what the winning conditions still lack.
 */
#include "level_ui/target_get_from_game.h"

#include "goals/winning_conditions.h"
#include "level_ui/game_ui_manager.h"

namespace quillby {

void TargetGetFromGame::onStart() {
  // A copy, so that dropping the empty rows leaves the manager's own list and its slot indices
  // intact.
  std::vector<GoalRow> rows = gum->typeList;
  std::erase_if(rows, [](const GoalRow& row) { return row.count < 1; });
  noTargets->setActive(rows.empty());
  const auto slots = showSlotGroup(TargetGroup, rows.size());
  for (int i = 0; i < std::ssize(slots); ++i) {
    fillSlot(*slots[i], i, rows[i]);
  }
}

void TargetGetFromGame::fillSlot(Object& slot, int index, const GoalRow& row) const {
  // With 12 needed and 5 remaining, this gives 7 and the text "7 / 12".
  const int count = row.count - gum->wc->remaining(row.kind, row.subtype);
  slot.child("bg").require<Sprite>().set(gum->goalIcon(row.kind, row.subtype));
  if (isLosePanel) {
    slot.child(slotChildName("enough", index)).setActive(count >= row.count);
    slot.child(slotChildName("noenough", index)).setActive(count < row.count);
  }
  const bool bearBeaten = gum->wc->isAttackBearGame && gum->wc->isPlayerWon();
  slot.child("count").require<Label>().text =
      bearBeaten ? std::to_string(count) : fmt::format("{} / {}", count, row.count);
}

}  // namespace quillby
