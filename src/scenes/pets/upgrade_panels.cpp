/*
 * Builds one upgrade dialog for each pet, and the bar button that opens them through the
 * UpgradePet component on the pet page. A dialog is laid out from its top edge downwards, and its
 * height grows with the number of the pet's skills. The price label inside the buy button carries
 * UpgradePetCostCoin. That component is handed the button, the top-level note, the shop and the
 * burst effect, and takes the button's clicks.
 */
#include "data/audio_player.h"
#include "data/game_data.h"
#include "level_ui/behaviours/timed_removal.h"
#include "map/economy/level_scne_shop_manager.h"
#include "pets/menu/upgrade_pet.h"
#include "scenes/pets/pet_screens.h"

namespace quillby {
namespace {

using namespace widgets;

// Each skill adds this much to the dialog's height. The row art is 50 high, so 4 is left between
// two rows.
constexpr float kRowPitch = 54;
/// The panel's height without its rows.
constexpr float kBareHeight = 350;

/// The fanfare of a new level, which goes with its burst.
class Fanfare : public Component {
 public:
  // Sounds when the effect's object starts, so every burst made from the template brings its own
  // sound. AudioPlayer::current has to be set by then.
  void onStart() override { AudioPlayer::current->game_reward.play(); }
};

void buildBurst(Object& effect, Vec2 at) {
  effect.place(at).sortingOrder = 10;
  effect.add<ParticleSystem>(std::vector<Emitter>{{.sprites = {"fx_ring"},
                                                   .life = {0.5f},
                                                   .size = {90},
                                                   .endScale = 4,
                                                   .colors = {palette::kGold}},
                                                  {.sprites = {"fx_gold_star"},
                                                   .count = 22,
                                                   .life = {0.7f, 1.1f},
                                                   .radius = {40},
                                                   .speed = {160, 380},
                                                   .drag = 2.5f,
                                                   .gravity = {0, -220},
                                                   .size = {16, 32},
                                                   .spin = {-300, 300}}});
  effect.add<Lifespan>();
  effect.add<Fanfare>();
}

/// The level and each skill, before and after.
void buildGains(Object& panel, int pet, float top) {
  Object& gains = panel.addChild("gains", {0, top});
  const Change levels = changeLabels(gains, 32, {0, 0});
  // Counts from 1 because place 0 belongs to the level line: the first skill's row sits at -54,
  // the second at -108.
  for (int number = 1; const SkillRule& skill : skillsOf(pet)) {
    const Vec2 at{0, -static_cast<float>(number) * kRowPitch};
    Object& row = sprite(gains, "row", "inset", {.size = Vec2(372, 50), .at = at})->object();
    sprite(row, "icon", skillIcon(skill), {.size = Vec2(42), .at = {-160, 0}});
    label(row, "heading", skillHeading(skill),
          {.size = 15, .align = Align::Left, .wrap = 150, .fit = {150, 42}, .at = {-132, 0}});
    const Change values = changeLabels(row, 20, {112, 0});

    // All these components sit on the same object, one per skill. They share the two level labels,
    // while the value labels belong to their own row.
    auto& display = gains.add<UpgradePetInfoPanelUiChange>();
    display.skill_num = number++;
    display.lv_before = levels.before;
    display.lv_after = levels.after;
    display.lv_before_num = values.before;
    display.lv_after_num = values.after;
  }
}

Object& buildTopLevelNote(Object& panel, int pet, float middle) {
  Object& note = panel.addChild("max", {0, middle});
  note.add<DialogMotion>(DialogMotion::Style::Pop, 0.2f).inOnEnable = true;
  sprite(note, "crown", "icon_crown", {.at = {-112, 24}});
  label(note, "title", "Top level!", {.style = kScoreText, .size = 36, .at = {34, 22}});
  label(note, "text", fmt::format("{} has learnt everything.", GameData::PetName.at(pet)),
        {.at = {0, -30}});
  // Starts hidden. UpgradePetCostCoin holds the note as its MaxLabel.
  note.hide();
  return note;
}

Object& buildPanel(PetScreens& screens, UpgradePet& opener, int pet) {
  // Offsets count from the dialog's centre, so `top` is half its height. Three skills give rows =
  // 162, a height of 512 and top = 256. The level line is then at 2, the rows are at -52, -106 and
  // -160, and the buy button at -248 straddles the lower edge.
  const float rows = static_cast<float>(skillsOf(pet).size()) * kRowPitch;
  const float top = (kBareHeight + rows) / 2;
  Object& panel = pageDialog(screens, fmt::format("upgrade {}", pet),
                             {.title = fmt::format("Upgrade {}", GameData::PetName.at(pet)),
                              .ribbon = "ribbon_gold",
                              .width = 420,
                              .height = 2 * top});
  closeButtonOf(panel)->onClick(opener, &UpgradePet::ColseUpgradeButton);
  const Vec2 chest{0, top - 136};
  rays(panel, "glow", {.size = 230, .at = chest});
  character(panel, "pet", {.rig = petPicture(pet), .scale = 0.76f, .at = {0, top - 214}});
  buildGains(panel, pet, top - 254);

  // Sized for the highest price; the label then shows the real one.
  const auto buy =
      priceButton(panel, "buy", std::ranges::max(PetGameData::PetUpdateLvNeedCoin),
                  {.hue = Hue::Orange, .width = 230, .height = 68, .at = {0, 8 - top}});
  auto& cost = buy->object().child("price").add<UpgradePetCostCoin>();
  cost.UpgradeButton = buy->object();
  // Ten below the middle of the block that the level line and the rows form: with three skills, 2
  // - 81 - 10 = -89.
  cost.MaxLabel = buildTopLevelNote(panel, pet, top - 254 - rows / 2 - 10);
  cost.shopPanel = screens.shop;
  // `chest` is captured by value because the template can run long after this function has
  // returned.
  cost.UpgradeEffect = Template("burst", [chest](Object& effect) { buildBurst(effect, chest); });
  buy->onClick(cost, &UpgradePetCostCoin::OnclickUpgrade);
  return panel;
}

}  // namespace

void buildUpgrades(PetScreens& screens, Object& bar) {
  auto& opener = screens.petPage.add<UpgradePet>();
  opener.ap = AudioPlayer::current;
  for (int pet = 0; pet < PetGameData::kPetCount; ++pet) {
    // Appended in pet order, so the panels follow the pets' numbers.
    opener.upgradePanels.emplace_back(buildPanel(screens, opener, pet));
  }
  button(bar, "upgrade", {.text = "Upgrade", .icon = "icon_up", .width = 220, .at = {106, 0}})
      ->onClick(opener, &UpgradePet::UpgradeButton);
}

}  // namespace quillby
