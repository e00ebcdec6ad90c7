/*
 * Builds the row of goals at the top of the screen and keeps its counters current.
 * `choiceToptargetPanel` turns the level's winning conditions into `typeList`, and
 * `InitTargetPanel` shows the slot group of fitting size and fills it with icons and counts. Later
 * changes go through `changeTopTargetTypeLable`, where a slot's index is the index of its goal
 * row, so the order of `typeList` has to stay as it was built.
 */
#include "data/audio_player.h"
#include "goals/winning_conditions.h"
#include "level_ui/game_ui_manager.h"

namespace quillby {

// Slot 0 uses the bare name and later slots append their index: "count", "count 1", "count 2".
std::string slotChildName(std::string_view name, int slot) {
  return slot == 0 ? std::string(name) : fmt::format("{} {}", name, slot);
}

// Three rows pick `groups[2]`. More rows than groups pick the last group, so the result can hold
// fewer slots than there are rows, and callers loop over the slots.
std::vector<Ref<Object>> showSlotGroup(const std::vector<Ref<Object>>& groups, std::size_t rows) {
  if (rows == 0) {
    return {};
  }
  Object& group = *groups.at(std::min(rows, groups.size()) - 1);
  group.show();
  const std::vector<Object*> slots = group.children();
  return {slots.begin(), slots.end()};
}

// Rows are appended and their counts added to `typeTotalCount` without a reset, so a second call
// would double both.
void GameUIManager::choiceToptargetPanel() {
  const auto one = [this](bool isGoal, GoalKind kind, int subtype = -1) {
    if (isGoal) {
      typeList.push_back({kind, subtype, wc->remaining(kind, subtype)});
    }
  };
  const auto each = [this](bool isGoal, GoalKind kind, const std::vector<int>& needs) {
    for (int subtype = 0; isGoal && subtype < std::ssize(needs); ++subtype) {
      // Subtypes that need nothing get no row, so a row's index can differ from its subtype.
      if (needs[subtype] > 0) {
        typeList.push_back({kind, subtype, needs[subtype]});
      }
    }
  };
  each(wc->isGetTypesGame, GoalKind::Colour, wc->numToGet);
  one(wc->isRandomMonsterGame, GoalKind::RandomMonster);
  each(wc->isTreasureGame, GoalKind::Treasure, wc->spawnTreasuerType);
  one(wc->isClearShadedGame, GoalKind::Shade);
  one(wc->isBossGame, GoalKind::Boss, 1);
  each(wc->isUpMonsterGame, GoalKind::UpMonster, wc->upMonsterCollected);
  one(wc->isLollipopGame, GoalKind::Lollipop);
  one(wc->isChristmasTreeGame, GoalKind::ChristmasTree);
  one(wc->isColorJellyGame, GoalKind::ColorJelly);
  one(wc->isCollectSpecialHV, GoalKind::LinePiece);
  one(wc->isCollectSpecialBoom, GoalKind::BombPiece);
  one(wc->isCollectSpecialRainbow, GoalKind::RainbowPiece);
  one(wc->isCollectSilverCoin, GoalKind::SilverCoin);
  one(wc->isCollectChocolate, GoalKind::Chocolate);
  for (const GoalRow& row : typeList) {
    typeTotalCount += row.count;
  }
  InitTargetPanel(typeList);
}

void GameUIManager::InitTargetPanel(const std::vector<GoalRow>& rows) {
  // `grouplist` must be set before the loop, because `changeTopTargetTypeLable` looks its slot up
  // there.
  grouplist = showSlotGroup(topTargetGroup, rows.size());
  for (int i = 0; i < std::ssize(grouplist); ++i) {
    grouplist[i]->require<Sprite>().set(goalIcon(rows[i].kind, rows[i].subtype));
    changeTopTargetTypeLable(i, rows[i].count);
  }
}

std::string GameUIManager::goalIcon(GoalKind kind, int subtype) const {
  // A subtype outside the list, such as the default -1, yields an empty name instead of an invalid
  // access.
  const auto of = [subtype](const std::vector<std::string>& pictures) {
    return subtype >= 0 && subtype < std::ssize(pictures) ? pictures[subtype] : std::string();
  };
  // clang-format off
  switch (kind) {
    case GoalKind::Colour:        return of(normalpiece_skin);
    case GoalKind::RandomMonster: return randomMonster_skin;
    case GoalKind::Treasure:      return of(Treasure_skin);
    case GoalKind::Shade:         return shade_skin;
    case GoalKind::Boss:          return boss_skin;
    case GoalKind::UpMonster:     return of(upMonster_skin);
    case GoalKind::Lollipop:      return lollipop_skin;
    case GoalKind::ChristmasTree: return Christmastree_skin;
    case GoalKind::ColorJelly:    return colorJelly_skin;
    case GoalKind::LinePiece:     return specialHV_skin;
    case GoalKind::BombPiece:     return specialBoom_skin;
    case GoalKind::RainbowPiece:  return specialRainbow_skin;
    case GoalKind::SilverCoin:    return silverCoin_skin;
    case GoalKind::Chocolate:     return chocolate_skin;
  }
  // clang-format on
  return {};
}

// Finds the slot by the name of the picture it shows. A match also triggers
// `makeAinmationWinOnce`, so this is no mere lookup; null means that no slot shows that picture.
Object* GameUIManager::getSlotUIPostion(std::string_view spriteName) {
  for (const Ref<Object>& slot : grouplist) {
    if (slot->require<Sprite>().name() == spriteName) {
      makeAinmationWinOnce();
      return slot.get();
    }
  }
  return nullptr;
}

void GameUIManager::changeTopTargetTypeLable(int index, int count) {
  // Goals beyond the last slot have nothing to update.
  if (index >= std::ssize(grouplist)) {
    return;
  }
  const Object& slot = *grouplist.at(index);
  Object& number = slot.child(slotChildName("count", index));
  if (wc->isAttackBearGame) {
    // The bear's life bar tells the progress.
    number.hide();
    return;
  }
  showCounter(number.require<Label>(), slot.child(slotChildName("enough", index)), count);
}

void GameUIManager::showCounter(Label& label, Object& tick, int count) {
  if (count > 0) {
    label.setNumber(count);
  } else if (!tick.activeSelf()) {
    label.object().hide();
    tick.show();
    audioPlayer->misssionComplateOne.play();
  }
}

}  // namespace quillby
