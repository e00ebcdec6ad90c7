/*
 * Adds the pets' share of a level to an interface that is already built. The skill panel gets a
 * hidden banner for each effect code, two light trails, a burst of stars and the targets that
 * effects fly to. The win panel's coins get the bonus payer and its figures, and the lose panel
 * gets one drooping pet of each kind. Nearly everything is created hidden and handed to a
 * component, which picks what to show during play.
 */
#include "scenes/pets/level_pets.h"

#include "engine/game_manager.h"
#include "goals/winning_conditions.h"
#include "level_ui/game_ui_manager.h"
#include "level_ui/small_behaviours.h"
#include "pets/level/game_win_add_coin_skill.h"
#include "pets/level/pet_skill_produce_in_game.h"
#include "pets/menu/pet_room.h"
#include "scenes/level/ui/level_panels.h"
#include "scenes/pets/pet_looks.h"

namespace quillby {
namespace {

using namespace widgets;

constexpr Vec2 kPetChest{70, 236};
/// Over the figures, below the coins and above the tallest board, on every screen from tall to
/// square.
constexpr Vec2 kBanner{0, 231};
constexpr float kBannerScale = 0.72f;
/// From the coins of the win panel.
constexpr Vec2 kWinnerFeet{134, -36};

// Starts hidden at the point where its flight begins. The name and the place vary, while the look
// is shared by the skill panel and the win coins.
Object& buildTrail(Object& parent, std::string name, Vec2 at) {
  Object& trail = parent.addChild(std::move(name), at);
  trail.sortingOrder = 10;
  trail.add<Trail>("fx_glow", 56, palette::kGold);
  sprite(trail, "orb", "pet_orb")->object().add<RotateGuangQuan>();
  trail.hide();
  return trail;
}

// The code serves both as the number in the banner's name and, cast to SkillEffect, as the key to
// its icon and text. The motion plays when the banner is enabled, so it has to be hidden until its
// effect is due.
Object& buildBanner(Object& panel, int code) {
  const auto effect = static_cast<SkillEffect>(code);
  Object& banner = sprite(panel, fmt::format("banner {}", code), "pet_banner",
                          {.scale = kBannerScale, .at = kBanner})
                       ->object();
  pulse(sprite(banner, "icon", effectIcon(effect), {.size = Vec2(84), .at = {-126, 4}})->object());
  label(banner, "text", effectCheer(effect),
        {.style = kTitleText, .outlineColor = rgb(0x3d1680), .fit = {240, 0}, .at = {44, 4}});
  banner.add<DialogMotion>().inOnEnable = true;
  banner.hide();
  return banner;
}

void buildSkillPanel(Object& root, GameUIManager& gum) {
  Object& panel = root.addChild("SkillImgPanel");
  // Above the banners that pass over the level, of which the pet's keeps clear.
  panel.sortingOrder = order::kHud + 60;
  // The game manager and the winning conditions are fetched from the object of the GameUIManager,
  // so both must be on it before this runs.
  auto& producer = panel.add<PetSkillProduceInGame>();
  producer.gm = gum.object().require<GameManager>();
  producer.WC = gum.object().require<WinningConditions>();
  producer.TuoWeiEffect = buildTrail(panel, "TuoWeiEffect", kPetChest);
  producer.TuoWeiEffect1 = buildTrail(panel, "TuoWeiEffect1", kBanner);

  Object& burst = panel.addChild("SkillEffect", kBanner);
  burst.hide();
  producer.SkillEffect =
      burst.add<ParticleSystem>(std::vector<Emitter>{{.sprites = {"fx_gold_star", "fx_spark"},
                                                      .count = 28,
                                                      .life = {0.6f, 1.1f},
                                                      .area = {320, 40},
                                                      .speed = {120, 300},
                                                      .drag = 2.5f,
                                                      .size = {14, 30},
                                                      .spin = {-240, 240}}});
  // Each code is also the index into SkillsImg, so the codes have to run from 0 without gaps, in
  // step with the values of SkillEffect.
  for (int code = 0; code < PetSkillProduceInGame::kCodeCount; ++code) {
    producer.SkillsImg.at(code) = buildBanner(panel, code);
  }

  // Records where the light of an effect flies. The table is indexed by the value of the effect,
  // and effects that are not aimed below keep whatever entry the producer starts with.
  const auto aim = [&producer](SkillEffect effect, Object& target) {
    producer.Skill_to_transform.at(static_cast<std::size_t>(effect)) = target;
  };
  using enum SkillEffect;
  aim(ThreeMoves, gum.moveleftLable->object());
  aim(TwoMoves, gum.moveleftLable->object());
  Object& shelf = *pinned(panel, "shelf", Edge::Bottom);
  // The places are empty objects that only mark a spot. The order of the list has to match the
  // order of the boosters on the shelf: shuffle takes column 0, cell 1, area 2 and row 3. A
  // changed order would send the light to the wrong booster.
  for (int column = 0;
       const auto booster : {ShuffleBooster, CellBooster, AreaBooster, RowBooster}) {
    aim(booster, shelf.addChild("place", {kShelfColumns.at(column++), kShelfRow}));
  }
}

// The figure is moved to its place here, so the template can be created under the coins without a
// position. The bonus shown comes from the same function that GameWinAddCoinSkill offers, so the
// text needs no number of its own.
void buildWinner(Object& figure, int pet) {
  figure.place(kWinnerFeet).add<DialogMotion>().inOnEnable = true;
  character(figure, "pet", {.rig = petPicture(pet), .scale = 0.44f})->play("cheer");
  label(figure, "bonus", fmt::format("+{}", GameWinAddCoinSkill::bonus()),
        {.style = kScoreText, .size = 22, .at = {0, 2}});
}

void buildWinCoins(Object& coins) {
  auto& pay = coins.add<GameWinAddCoinSkill>();
  pay.GameWinCoin = coins.child("amount").require<Label>();
  // Begins 44 above the winner's feet, at (134, 8), so that the light leaves from the pet's body.
  pay.tuowei = buildTrail(coins, "tuowei", kWinnerFeet + Vec2(0, 44));
  for (int pet = 0; pet < PetGameData::kPetCount; ++pet) {
    // Only a pet with at least one skill triggered by a win gets a figure. The template is stored
    // under the path that figurePath gives for the pet, and its closure copies the pet number
    // because it runs after the loop has ended.
    if (std::ranges::count(skillsOf(pet), SkillRule::Win, &SkillRule::trigger) > 0) {
      resources::addTemplate(
          GameWinAddCoinSkill::figurePath(pet),
          Template("winner", [pet](Object& figure) { buildWinner(figure, pet); }));
    }
  }
}

/// The companion shares the heroine's sorrow, at the other corner.
void buildLoser(Object& panel) {
  Object& corner = panel.addChild("companion", {166, -256});
  corner.sortingOrder = 5;
  auto& choice = corner.add<PetChoice>();
  // All the pets are added, in the order of their numbers and without skipping any, so that an
  // index into Pets is a pet number. Each is hidden, and the choice of which to show is left to
  // PetChoice.
  for (int pet = 0; pet < PetGameData::kPetCount; ++pet) {
    const auto figure =
        character(corner, petPicture(pet), {.rig = petPicture(pet), .scale = 0.52f});
    figure->play("droop");
    figure->object().hide();
    choice.Pets.emplace_back(figure->object());
  }
}

}  // namespace

// Both panels are used at once, and the win panel must already have a child named "Coins" that
// holds a label named "amount".
void buildLevelPets(Object& root, GameUIManager& gum) {
  addLevelFigures(gum);
  buildSkillPanel(root, gum);
  buildWinCoins(gum.GameWinPanel->child("Coins"));
  buildLoser(*gum.GameLosePanel);
}

}  // namespace quillby
