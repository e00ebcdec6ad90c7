/*
 * Builds a pet's skill rows, each with its heading, its current and next value on a bar, and a
 * popup that explains it. Rows after the first also get a locked look, and a component that holds
 * both looks. SkillInfo ties a row together: its skill number is set before the other parts are
 * built, because they read it, and it opens and closes the popup.
 */
#include "pets/menu/skill_displays.h"
#include "scenes/pets/pet_screens.h"

namespace quillby {
namespace {

using namespace widgets;

constexpr Vec2 kRowSize{416, 58};
constexpr Vec2 kIconPlace{-177, 0};
constexpr float kTextLeft = -142;
constexpr float kLowerLine = -12;

// The value and the "ok" button are left unfinished here: a component fills in the number, and
// buildSkillRows finds the button by its name to connect it.
Object& buildPopup(PetScreens& screens, int pet, int number) {
  const SkillRule& skill = skillOf(pet, number);
  Object& popup = pageDialog(screens, fmt::format("skill {} {}", pet, number),
                             {.title = "Pet skill", .ribbon = "ribbon_blue", .height = 370});
  sprite(popup, "well", "inset", {.size = Vec2(340, 130), .at = {0, 62}});
  rays(popup, "glow", {.size = 150, .at = {-90, 62}});
  sprite(popup, "icon", skillIcon(skill), {.size = Vec2(92), .at = {-90, 62}});
  Object& value =
      label(popup, "value", "", {.style = kScoreText, .size = 48, .at = {68, 78}})->object();
  // The effect decides which component supplies the number, as coins are worked out by a class of
  // their own.
  if (skill.effect == SkillEffect::Coins) {
    value.add<UpdateSkillCoinSingle>();
  } else {
    value.add<UpdateSkillNum>();
  }
  label(popup, "unit", skillUnit(skill), {.at = {68, 32}});
  label(popup, "text", skillExplanation(pet, skill),
        {.wrap = 330, .fit = {330, 116}, .at = {0, -72}});
  button(popup, "ok", {.text = "Got it", .at = {0, -177}});
  return popup;
}

/// The value now and at the next level, at the two ends of a bar.
Object& buildOpenLook(Object& row, const SkillRule& skill, SkillInfo& info) {
  Object& look = row.addChild("open");
  sprite(look, "icon", skillIcon(skill), {.size = Vec2(52), .at = kIconPlace});
  auto& values = look.add<UpgradePetPanelUiChange>();
  // Copied from `info`, so the number must be set before this function is called.
  values.skill_num = info.PetSkillNum;
  values.BeforeUpgradeLabel = label(
      look, "now", "",
      {.style = kNumberText, .size = 19, .align = Align::Left, .at = {kTextLeft, kLowerLine}});
  values.AfterUpgradeLabel =
      label(look, "next", "", {.size = 18, .color = rgb(0x3c8f1c), .at = {130, kLowerLine}});
  // Centred at 2 and 176 wide, the bar runs from -86 to 90, between the current value on the left
  // and the next one around 130.
  values.Silder = progressBar(
      look, "bar", {.fill = "bar_fill_green", .width = 176, .height = 16, .at = {2, kLowerLine}});
  values.Silder->thumb =
      sprite(values.Silder->object(), "SilderThumb", "star", {.size = Vec2(22)})->object();

  // "MAX" and "NEXT" share one place, so only one should show at a time; SkillInfo gets both.
  const LabelOptions caption{.style = kCaptionText, .size = 12, .at = {130, 10}};
  info.label_skill_intro = label(look, "top", "MAX", caption)->object();
  info.label_skill_intro1 = label(look, "below", "NEXT", caption)->object();
  return look;
}

// Covers a row whose skill opens at a later level. It is called for skill 2 and upwards.
void buildLock(Object& row, Object& openLook, const SkillRule& skill, SkillInfo& info) {
  Object& look = row.addChild("locked");
  sprite(look, "icon", skillIcon(skill),
         {.size = Vec2(52), .color = rgb(0x9a94a8), .at = kIconPlace});
  sprite(look, "lock", "icon_lock", {.size = Vec2(28), .at = kIconPlace + Vec2(16, -13)});
  // Skill 2 reads gate 1, as gates count from 0. The hint hangs on the row and not on the locked
  // look, so hiding that look leaves the hint to SkillInfo.
  Object& hint =
      label(
          row, "hint", "Opens at " + levelText(SkillRule::kGates.at(info.PetSkillNum - 1)),
          {.size = 16, .color = rgb(0xc2356b), .align = Align::Left, .at = {kTextLeft, kLowerLine}})
          ->object();
  auto& covers = row.add<UnlockUpgradeSilder>();
  // Skill 2 fills the fields for the second skill and any higher number fills those ending in
  // `_8`. The other set stays unassigned in this row.
  const bool second = info.PetSkillNum == 2;
  (second ? covers.LockSilder_5 : covers.LockSilder_8) = look;
  (second ? covers.UnlockSilder_5 : covers.UnlockSilder_8) = openLook;
  (second ? info.UnlockSkillLabel : info.UnlockSkillLabel_8) = hint;
}

}  // namespace

void buildSkillRows(PetScreens& screens, Object& page, int pet, float top) {
  // Numbers start at 1 and must follow the order of skillsOf, because buildPopup fetches its rule
  // again by number.
  for (int number = 1; const SkillRule& skill : skillsOf(pet)) {
    // With `top` at 24, rows 1 to 3 lie at 24, -38 and -100.
    const Vec2 at{0, top - static_cast<float>(number - 1) * kSkillRowPitch};
    Object& row = sprite(page, fmt::format("row {}", number), "inset", {.size = kRowSize, .at = at})
                      ->object();
    label(row, "heading", skillHeading(skill),
          {.size = 17, .align = Align::Left, .fit = {240, 0}, .at = {kTextLeft, 13}});
    auto& info = row.add<SkillInfo>();
    info.PetSkillNum = number;
    Object& openLook = buildOpenLook(row, skill, info);
    if (number > 1) {
      buildLock(row, openLook, skill, info);
    }

    Object& popup = buildPopup(screens, pet, number);
    info.skill_info = popup;
    roundButton(row, "info", {.icon = "icon_info", .hue = Hue::Blue, .size = 42, .at = {181, 0}})
        ->onClick(info, &SkillInfo::ShowSkillInfo);
    // The close button and "ok" take the same way out, so SkillInfo handles both alike.
    closeButtonOf(popup)->onClick(info, &SkillInfo::CloseSkillInfo);
    popup.child("ok").require<Button>().onClick(info, &SkillInfo::CloseSkillInfo);
    ++number;
  }
}

}  // namespace quillby
