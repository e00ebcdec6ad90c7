#include "goals/winning_conditions.h"
#include "level_ui/game_ui_manager.h"
#include "scenes/kit/widgets.h"
#include "scenes/level/ui/level_panels.h"

namespace quillby {
namespace {

using namespace widgets;

constexpr float kRowWidth = 228;
/// Up to this many slots have their counts beside their pictures; more wear them at the foot.
constexpr int kRoomySlots = 3;

/// A bear level shows no counts, so its pictures move to the middle of their places.
class CentredForBear : public Component {
 public:
  CentredForBear(WinningConditions& goals, Vec2 shift) : goals_(goals), shift_(shift) {}
  void onStart() override {
    if (goals_->isAttackBearGame) {
      object().localPosition += Vec3(shift_, 0);
    }
  }

 private:
  Ref<WinningConditions> goals_;
  Vec2 shift_;
};

/// How far a picture stands aside for its count.
Vec2 pictureOffset(int slots) {
  return slots <= kRoomySlots ? Vec2(-17, 0) : Vec2(0, 6);
}

/// Hands out the goal pictures, which are numbered in the order of the goal kinds.
void setGoalPictures(GameUIManager& gum) {
  int number = 0;
  const auto next = [&number] { return fmt::format("goal_{}", number++); };
  const auto several = [&next](std::size_t count) {
    std::vector<std::string> pictures(count);
    std::ranges::generate(pictures, next);
    return pictures;
  };
  gum.normalpiece_skin = several(8);
  gum.randomMonster_skin = next();
  gum.Treasure_skin = several(3);
  gum.shade_skin = next();
  gum.boss_skin = next();
  gum.upMonster_skin = several(6);
  for (std::string* picture : {&gum.lollipop_skin, &gum.Christmastree_skin, &gum.colorJelly_skin,
                               &gum.specialHV_skin, &gum.specialBoom_skin, &gum.specialRainbow_skin,
                               &gum.silverCoin_skin, &gum.chocolate_skin}) {
    *picture = next();
  }
}

void buildSlot(Object& group, int index, int slots) {
  const bool roomy = slots <= kRoomySlots;
  const float pitch = std::min(kRowWidth / static_cast<float>(slots), 96.f);
  const float x = (static_cast<float>(index) - static_cast<float>(slots - 1) / 2) * pitch;
  // The measures below are the slot's own, before this scale.
  const float rest = GameUIManager::slotScale(slots);
  const float room = pitch / rest;
  const float size = std::min(room, roomy ? 46.f : 50.f);
  Object& slot =
      sprite(group, fmt::format("slot {}", index), "",
             {.size = Vec2(size), .scale = rest, .at = Vec2(x, 0) + pictureOffset(slots)})
          ->object();
  const Vec2 at = roomy ? Vec2(41, -3) : Vec2(size / 6, -25);
  label(slot, slotChildName("count", index), "",
        {.style = kNumberText,
         .size = roomy ? 26.f : 23.f,
         .fit = {roomy ? room - 52 : room - 4, 0},
         .at = at});
  Object& tick =
      sprite(slot, slotChildName("enough", index), "icon_check", {.size = Vec2(34), .at = at})
          ->object();
  tick.add<DialogMotion>().inOnEnable = true;
  tick.hide();
}

}  // namespace

void buildTargetPanel(Object& bar, GameUIManager& gum) {
  setGoalPictures(gum);
  Object& panel =
      sprite(bar, "Targets", "panel_small", {.size = Vec2(258, 76), .at = {0, 357}})->object();
  for (int slots = 1; slots <= kMostGoalSlots; ++slots) {
    Object& group = panel.addChild(fmt::format("group {}", slots), {0, 3});
    group.hide();
    group.add<CentredForBear>(gum.object().require<WinningConditions>(), -pictureOffset(slots));
    for (int index = 0; index < slots; ++index) {
      buildSlot(group, index, slots);
    }
    gum.topTargetGroup.emplace_back(group);
  }
}

}  // namespace quillby
