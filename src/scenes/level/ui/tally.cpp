/*
 * Builds an inset well that shows a level's goals on an end panel. buildTally makes a hidden group
 * for each possible number of slots, buildSlot fills it, and TargetGetFromGame receives the groups
 * in rising order, so the group for n slots is at index n - 1. The flag marks the losing panel and
 * picks its wording.
 */
#include "level_ui/game_ui_manager.h"
#include "level_ui/target_get_from_game.h"
#include "scenes/kit/widgets.h"
#include "scenes/level/ui/level_panels.h"

namespace quillby {
namespace {

using namespace widgets;

constexpr Vec2 kWellSize{316, 94};

void buildSlot(Object& group, int index, int slots) {
  // The 300 pixels inside the margins are shared out: four slots stand 75 apart, while three would
  // get 100 and are held to 98, at x -98, 0 and 98.
  const float pitch = std::min((kWellSize.x - 16) / static_cast<float>(slots), 98.f);
  const float size = std::min(pitch, 52.f);
  Object& slot =
      group.addChild(fmt::format("slot {}", index),
                     {(static_cast<float>(index) - static_cast<float>(slots - 1) / 2) * pitch, 0});
  sprite(slot, "bg", "", {.size = Vec2(size), .at = {0, 13}});
  label(slot, "count", "", {.size = 18, .fit = {pitch - 14, 0}, .at = {0, -27}});
  const SpriteOptions mark{.size = Vec2(size * 0.54f), .at = {size * 0.42f, 0}};
  sprite(slot, slotChildName("enough", index), "icon_check", mark)->object().hide();
  sprite(slot, slotChildName("noenough", index), "button_close", mark)->object().hide();
}

}  // namespace

void buildTally(Object& panel, GameUIManager& gum, bool marked, Vec2 at) {
  Object& well = sprite(panel, "Tally", "inset", {.size = kWellSize, .at = at})->object();
  auto& tally = well.add<TargetGetFromGame>();
  tally.isLosePanel = marked;
  tally.gum = gum;
  for (int slots = 1; slots <= kMostGoalSlots; ++slots) {
    Object& group = well.addChild(fmt::format("group {}", slots));
    group.hide();
    for (int index = 0; index < slots; ++index) {
      buildSlot(group, index, slots);
    }
    tally.TargetGroup.emplace_back(group);
  }
  tally.noTargets =
      label(well, "none", marked ? "Better luck next time!" : "Well played!", {.size = 24})
          ->object();
}

}  // namespace quillby
