/*
 * Builds the dialogs that present a gift: one for a booster and one for each pet that can be won.
 * Both kinds start from the same gold dialog with a glow and sparkles. The booster's version also
 * has a flying picture and the four shelf places it can land on, all held by one reward component.
 * Finished panels are stored in the interface's manager.
 */
#include "data/game_data.h"
#include "level_ui/game_ui_manager.h"
#include "level_ui/reward_property.h"
#include "scenes/kit/widgets.h"
#include "scenes/level/ui/level_panels.h"

namespace quillby {
namespace {

using namespace widgets;

Object& giftDialog(Object& parent, std::string name, std::string title) {
  Object& panel = *dialog(parent, std::move(name),
                          {.title = std::move(title),
                           .ribbon = "ribbon_gold",
                           .width = 340,
                           .height = 350,
                           .rays = true});
  rays(panel, "glow", {.size = 270, .at = {0, 14}});
  sparkles(panel, "sparkles", {.area = {250, 200}, .at = {0, 14}});
  return panel;
}

// The pet's number picks the panel's name, the rig and the entry in PetName, so all three must use
// the same numbering. An index outside PetName throws through at().
Object& buildPetGift(Object& root, int pet) {
  Object& panel = giftDialog(root, fmt::format("RewardPet {}", pet), "A friend for you!");
  sprite(panel, "cushion", "pet_cushion", {.scale = 0.85f, .at = {0, -58}});
  const auto figure =
      character(panel, "pet", {.rig = fmt::format("pet_{}", pet), .scale = 0.85f, .at = {0, -58}});
  figure->play("cheer");
  label(panel, "name", GameData::PetName.at(pet), {.style = kTitleText, .at = {0, -122}});
  confetti(panel, "confetti", {.at = {0, 100}});
  return panel;
}

RewardProperty& buildBoosterGift(Object& root, GameUIManager& gum) {
  Object& holder = root.addChild("Panelrew");
  auto& reward = holder.add<RewardProperty>();
  reward.gum = gum;
  // The order matches the shelf from its second place on, so one index selects both the picture
  // and the destination.
  reward.sprite_name = {"booster_one", "booster_nine", "booster_h", "booster_v"};

  Object& panel = giftDialog(holder, "bg", "A gift for you!");
  reward.bg = panel;
  reward.target_sprite = sprite(panel, "booster", "", {.size = Vec2(150), .at = {0, 20}});
  label(panel, "amount", fmt::format("×{}", RewardProperty::kAmount),
        {.style = kScoreText, .size = 48, .at = {0, -104}});
  reward.effect_kuo = confetti(panel, "confetti", {.at = {0, 20}});

  // Attached to the holder and not to the dialog, so that the picture can still be seen flying
  // once the dialog has been put away.
  reward.move_sprite = sprite(holder, "flying", "", {.size = Vec2(72), .at = {0, 20}});
  reward.move_sprite->object().sortingOrder = order::kFlying;
  reward.move_sprite->object().hide();
  // Pinned to the bottom edge, so the destinations keep to that edge when the window's height
  // changes.
  Object& shelf = *pinned(holder, "destinations", Edge::Bottom);
  // Index 0 takes column 1, at -44, and index 3 takes column 4, at 190. A fifth destination would
  // make at() throw.
  for (std::size_t i = 0; i < reward.to_position.size(); ++i) {
    // The shelf's first place is the shuffle's, which is never a gift.
    reward.to_position[i] = shelf.addChild("place", {kShelfColumns.at(i + 1), kShelfRow});
  }
  return reward;
}

}  // namespace

void buildGiftPanels(Object& root, GameUIManager& gum) {
  gum.Panelrew = buildBoosterGift(root, gum);
  // The manager's array sets the number of panels, and kPetGifts must have at least as many
  // entries, or at() throws.
  for (std::size_t i = 0; i < gum.RewardPetPanel.size(); ++i) {
    gum.RewardPetPanel[i] = buildPetGift(root, GameUIManager::kPetGifts.at(i).pet);
  }
}

}  // namespace quillby
