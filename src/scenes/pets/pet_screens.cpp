/*
 * Holds the pieces that the pet pages and the lottery share: the dressing of a page, its dialogs,
 * grade rosettes, the egg's nest and a before-and-after pair of labels. Builders that return
 * labels or an animator leave it to the caller to fill or play them.
 */
#include "scenes/pets/pet_screens.h"

#include "pets/menu/pet_room.h"

namespace quillby {

using namespace widgets;

// The page must already have a child "top", which the coin counter joins.
void dressPage(Object& page) {
  page.addChild("dusk").add<Veil>(rgb(0x35186e, 0.62f));
  const auto coins = counter(page.child("top"), "coins", {.width = 126, .at = {168, 364}});
  coins->object().add<PetPanelCoinNum>();
}

// Overrides the caller's `close` and `order`, so callers can count on a close button. Recording
// the dialog here is what lets the scene close it later.
Object& pageDialog(PetScreens& screens, std::string name, DialogOptions options) {
  options.close = true;
  options.order = order::kHud + 20;
  return *screens.dialogs.emplace_back(dialog(screens.petPage, std::move(name), options));
}

// Letter "A" gives "grade_a". `tolower` returns an int, hence the `c` in the format.
std::string rosettePicture(const BuyPets::Grade& grade) {
  return fmt::format("grade_{:c}", std::tolower(*grade.letter));
}

Ref<Label> rosette(Object& parent, const BuyPets::Grade& grade, float size, Vec2 at) {
  constexpr float kDrawnSize = 72;
  const auto picture =
      sprite(parent, "grade", rosettePicture(grade), {.scale = size / kDrawnSize, .at = at});
  return label(picture->object(), "letter", grade.letter, {.style = kNumberText, .at = {0, 3}});
}

Animator& nest(Object& parent, Vec2 at) {
  // The egg's origin is at its foot, so that it rocks about its base; its pictures are moved back
  // up by 72 to compensate.
  constexpr Vec2 kFoot{0, -72};
  Object& group = parent.addChild("nest", at);
  sprite(group, "back", "nest_back", {.at = kFoot});
  Object& egg = group.addChild("egg", kFoot);
  sprite(egg, "whole", "egg_whole", {.at = -kFoot});
  for (const std::string crack : {"crack_1", "crack_2"}) {
    Object& cracked = sprite(egg, crack, "egg_" + crack, {.at = -kFoot})->object();
    // Both flags keep the cracks out of sight until the animation shows them.
    cracked.shownAtRest = false;
    cracked.clipPose.visible = false;
  }
  sprite(group, "front", "nest_front", {.at = kFoot});
  return group.add<Animator>("pet_egg");
}

Change changeLabels(Object& parent, float size, Vec2 at) {
  Object& group = parent.addChild("change", at);
  sprite(group, "arrow", "icon_right", {.size = Vec2(size), .color = palette::kOrange});
  // At size 20 each text starts 13 from the centre, 3 clear of the arrow. Opposite alignments make
  // longer texts grow outwards.
  const float gap = size * 0.65f;
  return {label(group, "before", "",
                {.style = kNumberText, .size = size, .align = Align::Right, .at = {-gap, 0}}),
          label(group, "after", "",
                {.style = kNumberText,
                 .size = size,
                 .color = rgb(0xb6f55a),
                 .outlineColor = rgb(0x1a5c10),
                 .align = Align::Left,
                 .at = {gap, 0}})};
}

}  // namespace quillby
