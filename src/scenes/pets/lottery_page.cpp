/*
 * Builds the lottery page, where the player pays to hatch an egg and then sees which pet came out.
 * BuyPets sits on the page and runs the draw, and the builders give it two subpages, one for the
 * egg with its odds and buttons and one for the result. The result page holds a ready, hidden
 * prize for each pet, so a draw only has to choose one. A particle effect over the egg covers the
 * change from one subpage to the other.
 */
#include "data/audio_player.h"
#include "data/game_data.h"
#include "level_ui/behaviours/egg_sound.h"
#include "map/economy/level_scne_shop_manager.h"
#include "pets/menu/pet_room.h"
#include "scenes/pets/pet_screens.h"
#include "scenes/services/parts.h"
#include "services/ads/ads_control.h"

namespace quillby {
namespace {

using namespace widgets;

constexpr Vec2 kEgg{0, 140};
constexpr float kButtonRow = -346;
constexpr Vec2 kRosette{-160, 176};

/// Who may hatch, and how likely each grade is.
void buildOdds(Object& page) {
  Object& card = sprite(page, "odds", "panel", {.size = Vec2(464, 290), .at = {0, -152}})->object();
  // Rows and percentages come straight from the grades that BuyPets declares, so the card follows
  // a change there. The first rows lie at y = 92 and y = 22. The step of 70 leaves 4 between rows
  // that are 66 high.
  for (float y = 92; const BuyPets::Grade& grade : BuyPets::kGrades) {
    Object& row = sprite(card, "row", "inset", {.size = Vec2(416, 66), .at = {0, y}})->object();
    rosette(row, grade, 54, {-178, 0});
    label(row, "chance", fmt::format("{}%", grade.percent), {.size = 19, .at = {-122, 0}});
    // The last pet of a grade is included. Pets are placed by their offset within the grade, so
    // the first stands at x = -62, the second at -4 and the third at 54. A grade must therefore be
    // an unbroken run of pet numbers.
    for (int pet = grade.firstPet; pet <= grade.lastPet; ++pet) {
      const float x = -62 + 58 * static_cast<float>(pet - grade.firstPet);
      sprite(row, "pet", petPicture(pet), {.scale = 0.27f, .at = {x, -27}});
    }
    y -= 70;
  }
  label(card, "note", "A pet you already have gains a level.", {.size = 17, .at = {0, -101}});
}

void buildDrawPage(PetScreens& screens, BuyPets& lottery) {
  Object& page = screens.lotteryPage.addChild("PanelBuyPet");
  lottery.PanelBuyPet = page;
  ribbon(page, "title", "Lucky egg", {.picture = "ribbon_gold", .width = 340, .at = {0, 298}});
  lottery.egg = nest(page, kEgg);
  auto& noises = lottery.egg->object().add<EggSound>();
  // Copies the audio from the lottery, which is why buildLottery sets it before it calls this.
  noises.ap = lottery.ap;
  lottery.egg->on("PlayEggSleep", noises, [&noises] { noises.PlayEggSleep(); });
  lottery.egg->on("PlayEggShake", noises, [&noises] { noises.PlayEggShake(); });
  buildOdds(page);

  // The price on the button is the constant of BuyPets itself, so the two cannot drift apart.
  const auto draw = priceButton(
      page, "draw", BuyPets::kPrice,
      {.text = "Hatch", .hue = Hue::Orange, .width = 264, .height = 70, .at = {0, kButtonRow}});
  lottery.LuckMoodButton = draw->onClick(lottery, &BuyPets::buyPets).object();
  const auto video = button(page, "video",
                            {.text = fmt::format("+{}", AdsControl::kRewardCoins),
                             .icon = "icon_video",
                             .hue = Hue::Blue,
                             .width = 180,
                             .height = 70,
                             .at = {138, kButtonRow}});
  lottery.RewardVideo =
      withClick(video).onClick(screens.videoOffer, &AdsControl::ShowVideoPanel).object();
}

// Holds what differs from pet to pet: name, figure, rosette and skills. The grade's text, the
// cushion and the card are shared and belong to the result page. The prize stays hidden until its
// pet is drawn.
Object& buildPrize(Object& page, int pet) {
  Object& prize = page.addChild(fmt::format("prize {}", pet));
  prize.hide();
  ribbon(prize, "name", GameData::PetName.at(pet), {.width = 360, .at = {0, 298}});
  character(prize, "pet", {.rig = petPicture(pet), .scale = 1.05f, .at = {0, 20}})->play("cheer");
  sprite(prize, "rosette", rosettePicture(BuyPets::gradeOf(pet)), {.at = kRosette});
  Object& skills = prize.addChild("skills", {0, -236});
  for (const SkillRule& skill : skillsOf(pet)) {
    sprite(skills, "skill", skillIcon(skill));
  }
  // Added after the icons, so they are all present when it arranges them, however many skills the
  // pet has.
  skills.add<GridLayout>(Vec2(76, 0));
  return prize;
}

void buildResultPage(PetScreens& screens, BuyPets& lottery) {
  Object& page = screens.lotteryPage.addChild("PanelBuyPetOver");
  lottery.PanelBuyPetOver = page;
  // The motion is tied to the page being enabled, so it plays anew each time a result is shown,
  // and the page starts hidden.
  page.add<DialogMotion>().inOnEnable = true;
  page.hide();
  sprite(page, "cushion", "pet_cushion", {.scale = 1.1f, .at = {0, 20}});
  sprite(page, "card", "panel", {.size = Vec2(400, 236), .at = {0, -186}});
  for (int pet = 0; pet < PetGameData::kPetCount; ++pet) {
    // Added in the order of the pet numbers, which makes the index into this list the number of
    // the pet.
    lottery.pets.emplace_back(buildPrize(page, pet));
  }
  // One label serves all prizes. It is placed from the same constant as the rosettes, 3 higher, so
  // both move together if that constant changes.
  lottery.PetGrade = label(page, "grade", "", {.style = kNumberText, .at = kRosette + Vec2(0, 3)});

  lottery.label_newpet =
      label(page, "new", "A new friend!", {.style = kScoreText, .at = {0, -122}})->object();
  // A child of the heading for new pets, so it appears and disappears with it. The heading for
  // known pets lies at almost the same height, -116 against -122, so the two are alternatives and
  // should not be visible together.
  label(*lottery.label_newpet, "hint", "Choose your companion in the album.",
        {.size = 17, .at = {0, -48}});
  lottery.label_oldpet = label(page, "old", "You two have met before!",
                               {.style = kHeadingText, .size = 23, .at = {0, -116}})
                             ->object();
  const Change levels = changeLabels(page, 32, {0, -166});
  lottery.lv_before = levels.before;
  lottery.lv_after = levels.after;
  // Looked up by name, so it has to come after changeLabels, which creates the object.
  lottery.lvUpgrade = page.child("change");

  confetti(page, "confetti", {.at = kEgg});
  button(page, "ok", {.text = "Great!", .width = 220, .height = 70, .at = {0, kButtonRow}})
      ->onClick(lottery, &BuyPets::CloseBuyPet);
}

/// Light gathers on the egg, and the shell bursts as the result appears.
ParticleSystem& buildHatching(Object& page) {
  // Ties the emitters together. Sparks start 190 to 230 from the middle and have a negative speed,
  // so in 0.45 seconds they travel 400 × 0.45 = 180 inwards and end 10 to 50 from it. Sparks are
  // released for 1 second, so the last fade at about 1.45, just as the glow has begun at 1.4. The
  // top of the shell flies off at 1.5. A change to the delay should keep this order.
  constexpr float kBurstDelay = 1.4f;
  Object& effect = page.addChild("Effect", kEgg);
  effect.hide();
  return effect.add<ParticleSystem>(
      std::vector<Emitter>{{.sprites = {"fx_spark"},
                            .count = 40,
                            .duration = 1,
                            .life = {0.45f},
                            .radius = {190, 230},
                            .speed = {-400},
                            .size = {22, 40},
                            .endScale = 0.4f,
                            .colors = {palette::kWhite, palette::kGold},
                            .fadeIn = 0.3f},
                           {.sprites = {"fx_glow"},
                            .delay = kBurstDelay,
                            .life = {0.5f},
                            .size = {420},
                            .endScale = 2.4f},
                           {.sprites = {"egg_top"},
                            .delay = kBurstDelay + 0.1f,
                            .life = {0.5f},
                            .direction = {55},
                            .speed = {700},
                            .size = {192},
                            .spin = {-240}}});
}

}  // namespace

// Expects the lottery page, the shop and the video offer to be set in the screens already. The
// rays and sparkles belong to the page itself, not to a subpage, so they stay behind the egg and
// the prize alike.
void buildLottery(PetScreens& screens, PetInfoManager& pages) {
  Object& page = screens.lotteryPage;
  dressPage(page);
  rays(page, "rays", {.size = 620, .color = palette::kGold.withAlpha(0.8f), .at = kEgg});
  sparkles(page, "sparkles", {.area = {380, 220}, .count = 12, .at = kEgg});

  auto& lottery = page.add<BuyPets>();
  lottery.ShopPanel = screens.shop;
  lottery.petmanager = pages;
  // Must be set before buildDrawPage, which passes it on to the sounds of the egg.
  lottery.ap = AudioPlayer::current;
  buildDrawPage(screens, lottery);
  buildResultPage(screens, lottery);
  lottery.Effect = buildHatching(page);
}

}  // namespace quillby
