/*
 * Fills the board's `CustomAnimations` with templates for its bursts, blasts, praise words and
 * notices. Small makers such as `bloom`, `debris` and `twinkles` each return one `Emitter`;
 * `burst` binds a list of them to a name, and `addParticles` puts them on an object when the
 * template builds it. Effects that need more than particles, such as the pop's sound and the
 * rising words, write their own building function. `fillEffects` is the way in and only assigns
 * members, so it has to run before the board takes an effect from them.
 */
#include "scenes/level/effects.h"

#include "data/audio_player.h"
#include "engine/game_manager.h"
#include "level_ui/behaviours/timed_removal.h"
#include "level_ui/game_ui_manager.h"
#include "level_ui/hud_pop_up.h"
#include "scenes/kit/widgets.h"
#include "scenes/level/board.h"
#include "scenes/level/ui/level_panels.h"

// Effects are measured in design pixels; a cell is 51.2 across.
#include "types/pieces/count_down_boom.h"

namespace quillby {
namespace {

using Emitters = std::vector<Emitter>;
using Pictures = std::vector<std::string>;

// Above the selection marker at 2 and the jar at 3, which board.cpp places on the same board.
constexpr int kEffectOrder = 4;
// Words lie over the particles of other effects, which stay at `kEffectOrder`.
constexpr int kWordOrder = 6;
/// A line's blast keeps pace with its hits: a cell every tenth of a second.
constexpr float kBlastSpeed = 512;

constexpr Color kWhite{};
constexpr Color kSunlight = rgb(0xffee9a);
constexpr Color kFire = rgb(0xffa93a);
constexpr Color kFrost = rgb(0xcdefff);
constexpr Color kDust = rgb(0xe6dcc8, 0.8f);
constexpr Color kSoot = rgb(0x6d6470, 0.75f);
constexpr Color kMagic = rgb(0xffb8f0);

// The scale lets emitters be written in design pixels: a size of 160 becomes 160 / 16 = 10 world
// units, a little over three cells of 3.2. `Lifespan` goes on here, so an effect built without
// this function has to see to its own removal.
void addParticles(Object& effect, const Emitters& emitters, int order = kEffectOrder) {
  effect.setScale(kBoardUnitsPerPixel).sortingOrder = order;
  effect.add<ParticleSystem>(emitters);
  effect.add<Lifespan>();
}

// The building function owns its emitters, as it runs long after the caller's list is gone. It
// only reads them, so each copy of the effect starts from the same values.
Template burst(std::string name, Emitters emitters) {
  return {std::move(name),
          [emitters = std::move(emitters)](Object& effect) { addParticles(effect, emitters); }};
}

/// One picture that swells and fades where it is.
Emitter bloom(const char* picture, float size, float growth, float life, Color color = kWhite) {
  // `growth` is the end size as a share of the first. Under 1 the picture closes in instead: the
  // ring of "Merged" goes from 110 to 38.5.
  return {.sprites = {picture},
          .life = {life},
          .size = {size},
          .endScale = growth,
          .colors = {color},
          .fadeOut = 0.65f};
}

/// Bits that are thrown up and fall.
Emitter debris(Pictures pictures, int count, Spread size, float speed = 240) {
  // The directions cover the upper half circle and 15 degrees below the level on either side.
  // `speed` is the upper limit and 45% of it the lower, so the default gives 108 to 240. Against
  // the gravity of 820, a bit thrown straight up at 240 rises about 35 pixels in 0.29 seconds, and
  // so is falling again before its life of at least 0.45 ends.
  return {.sprites = std::move(pictures),
          .count = count,
          .life = {0.45f, 0.7f},
          .radius = {6, 16},
          .direction = {-15, 195},
          .speed = {speed * 0.45f, speed},
          .gravity = {0, -820},
          .size = size,
          .endScale = 0.7f,
          .rotation = {0, 360},
          .spin = {-420, 420},
          .fadeOut = 0.3f};
}

/// Twinkles that fly out and hang in the air.
Emitter twinkles(int count, float speed, std::vector<Color> colors,
                 const char* shape = "fx_spark") {
  // The strong drag makes them hang: they leave at 40% to 100% of `speed` and soon slow down, with
  // no gravity set to pull them on.
  return {.sprites = {shape},
          .count = count,
          .life = {0.35f, 0.7f},
          .radius = {6, 18},
          .speed = {speed * 0.4f, speed},
          .drag = 4.5f,
          .size = {13, 26},
          .endScale = 0.2f,
          .spin = {-200, 200},
          .colors = std::move(colors)};
}

Emitter puffs(int count, float size, Color color, const char* picture = "fx_smoke") {
  // Spread and speed follow from `size`, so one number scales the whole cloud: 40 gives puffs of
  // 28 to 40 that start 8 to 20 from the middle and move at 40 to 96.
  return {.sprites = {picture},
          .count = count,
          .life = {0.4f, 0.65f},
          .radius = {size * 0.2f, size * 0.5f},
          .speed = {size, size * 2.4f},
          .drag = 4,
          .size = {size * 0.7f, size},
          .endScale = 1.5f,
          .rotation = {0, 360},
          .colors = {color},
          .fadeOut = 0.7f};
}

Emitter after(float delay, Emitter emitter) {
  // Replaces the delay and does not add to it. To shift an emitter that may already have one, use
  // `+=`, as the time bomb does.
  emitter.delay = delay;
  return emitter;
}

std::vector<Color> rainbow() {
  return {kPlantLight.begin(), kPlantLight.end()};
}

Template plantBurst(const char* name, int colour) {
  // `bloom` takes a fixed picture name, while this one is put together from `colour`, so the list
  // of sprites is replaced on the next line. Colour 2 uses "fx_splash_2" and "fx_bit_2"; both
  // pictures must exist for each number passed in.
  Emitter splash = bloom("", 34, 1.9f, 0.3f);
  splash.sprites = {fmt::format("fx_splash_{}", colour)};
  splash.rotation = {0, 360};
  return burst(name, {splash, debris({fmt::format("fx_bit_{}", colour)}, 5, {11, 18})});
}

/// Two comets that leave the cell in opposite directions, along a beam.
Template lineBlast(const char* name, float degrees) {
  Emitters emitters{{.sprites = {"fx_beam"},
                     .life = {0.55f},
                     .size = {60},
                     .stretch = {15, 0.75f},
                     .rotation = {degrees},
                     .colors = {kSunlight.withAlpha(0.75f)},
                     .fadeIn = 0.15f,
                     .fadeOut = 0.7f},
                    bloom("fx_flash", 70, 1.8f, 0.3f, kSunlight)};
  // Both ends of the line get the same two emitters: 30 degrees gives 30 and 210. Sparks fly at
  // 128 to about 461, slower than the head's 512, and so trail behind it.
  for (const float direction : {degrees, degrees + 180}) {
    emitters.push_back({.sprites = {"fx_spark"},
                        .count = 12,
                        .life = {0.4f, 0.8f},
                        .area = {22, 22},
                        .direction = {direction - 2, direction + 2},
                        .speed = {kBlastSpeed * 0.25f, kBlastSpeed * 0.9f},
                        .size = {12, 24},
                        .endScale = 0.3f,
                        .colors = {kWhite, kSunlight}});
    // In 0.75 seconds at 512 the head covers 384 pixels, or seven and a half cells, beyond the 40
    // it starts from the middle. Changing the speed here alone would put it out of step with the
    // hits.
    emitters.push_back({.sprites = {"fx_line_head"},
                        .life = {0.75f},
                        .radius = {40},
                        .direction = {direction},
                        .speed = {kBlastSpeed},
                        .size = {130},
                        .aligned = true,
                        .fadeIn = 0.06f,
                        .fadeOut = 0.25f});
  }
  return burst(name, std::move(emitters));
}

Emitters explosion(float size) {
  // The dust must stay first in the list, since the time bomb recolours it through `front()`. The
  // other parts are sized from `size` too, so 160 gives a shock wave that grows from 80 to 256.
  return {after(0.1f, puffs(6, size * 0.33f, kDust)),
          bloom("fx_shock_wave", size * 0.5f, 3.2f, 0.45f, kSunlight),
          bloom("fx_blast", size * 0.55f, 2, 0.4f), bloom("fx_flash", size * 0.7f, 1.6f, 0.2f),
          twinkles(12, size * 3.6f, {kSunlight, kFire}, "fx_star")};
}

/// Whether the banner that says the level's targets are met is passing over the board.
bool isTargetBannerUp() {
  // There may be no game manager, no interface manager or no banner yet; each is tested before the
  // next is reached through it, and without one of them the answer is no.
  const GameManager* gm = QVXUtils::gm.get();
  return gm != nullptr && gm->gum && gm->gum->targetCompleted &&
         isPassing(*gm->gum->targetCompleted);
}

/// Springs its child "word" up, holds it, and lets it drift away. The banner of the met targets
/// says more, and a word gives way to it: one that is up as the banner comes leaves before the
/// banner's ribbon, which sweeps in from the side, can reach it, and none shows while it passes.
class RisingWord : public Component {
 public:
  // Covers the word's whole course, which ends at 0.9 + 0.35 = 1.25 seconds. The rays and the
  // longest-lived confetti take their life from it, so a longer hold for the word needs a larger
  // value here.
  static constexpr float kSeconds = 1.3f;

  // Sets tint, place and scale afresh, because an earlier showing leaves the word faded and 46
  // higher, and `giveWay` leaves the whole object clear. The banner is tested before the tweens
  // start, so a word that gives way at once never begins to move. The child "word" must already be
  // there.
  void onEnable() override {
    constexpr float kLeaveSeconds = 0.35f;
    object().tint.a = 1;
    if (isTargetBannerUp()) {
      giveWay();
      return;
    }
    Object& word = object().child("word").place({0, 0}).setScale(0.2f);
    word.tint.a = 1;
    tween::scale(word, 1, 0.3f).ease(Ease::OutBack);
    tween::moveLocal(word, {0, 46, 0}, kLeaveSeconds).ease(Ease::InQuad).delay(0.9f);
    tween::fade(word, 0, kLeaveSeconds).delay(0.9f);
  }
  // The banner can come while the word is up, so the test is repeated on every update.
  void onUpdate() override {
    if (isTargetBannerUp()) {
      giveWay();
    }
  }

 private:
  /// Takes the whole effect away, its rays and confetti with the word.
  void giveWay() {
    object().tint.a = 0;
    object().destroy();
  }
};

struct Lettering {
  Color face;
  Color edge;
  float size;
};

// `term` is the template's name as well as the text to be localised. The building function keeps
// only the pointer, so pass a string literal or other text that outlives the template.
Template announcement(const char* term, Lettering lettering, int confetti) {
  return {term, [=](Object& effect) {
            Emitter rays =
                bloom("fx_rays", 200, 1.9f, RisingWord::kSeconds, lettering.face.withAlpha(0.7f));
            rays.spin = {45};
            // `debris` supplies the throw and the fall. Its short life and narrow start are then
            // replaced, so that the confetti spreads over the width of the word and can last as
            // long as it does.
            Emitter shower = debris({"fx_confetti", "fx_streamer"}, confetti, {12, 22}, 520);
            shower.life = {0.8f, RisingWord::kSeconds};
            shower.area = {180, 20};
            shower.colors = rainbow();
            addParticles(effect, {rays, shower, twinkles(10, 800, {kWhite, lettering.face})},
                         kWordOrder);
            // The word has an object of its own because `RisingWord` moves, scales and fades it
            // apart from the particles. It is added before that component, which looks it up by
            // name.
            Object& word = effect.addChild("word");
            word.rotation = 5;
            widgets::localisedLabel(word, "text", term,
                                    {.style = widgets::kScoreText,
                                     .size = lettering.size,
                                     .color = lettering.face,
                                     .outlineColor = lettering.edge,
                                     .fit = {420, 0}});
            effect.add<RisingWord>();
          }};
}

/// Bounces up from half its size, and stays for as long as the board waits to be reset.
Template noMovesNotice() {
  return {"NoMoreMoves", [](Object& notice) {
            // Half of the usual scale is the start of the bounce. `addParticles` is not used, so
            // no `Lifespan` ends the notice while the board still waits.
            notice.setScale(kBoardUnitsPerPixel / 2).sortingOrder = kWordOrder;
            widgets::localisedLabel(notice, "text", "No more moves",
                                    {.style = widgets::kScoreText, .size = 46, .fit = {420, 0}});
            notice.add<NoMoreMoves>();
            notice.add<EffectManager>();
          }};
}

/// The sound of a bursting piece. The clip's cool-down makes one sound of a whole line.
class PopSound : public Component {
 public:
  // Needs a current `AudioPlayer`. `buildBoard` adds one after it has filled the effects, which
  // works because the player is looked up only when a pop starts.
  void onStart() override { AudioPlayer::current->matchSoundFx.play(); }
};

// Built by hand rather than with `burst`, as it carries a sound besides its particles.
Template pop() {
  return {"Pop", [](Object& effect) {
            addParticles(effect, {bloom("fx_ring", 28, 2.1f, 0.28f, kWhite.withAlpha(0.8f)),
                                  twinkles(2, 190, {kWhite})});
            effect.add<PopSound>();
          }};
}

void fillPieceEffects(CustomAnimations& effects) {
  effects.PieceDestroyEffect = pop();
  // The numbers 0 to 5 choose the splash and bit pictures, so they have to keep to the numbering
  // of the picture files.
  effects.piece_lanse = plantBurst("DewdropBurst", 0);
  effects.piece_huangse = plantBurst("FlowerBurst", 1);
  effects.piece_lvse = plantBurst("LeafBurst", 2);
  effects.piece_hongse = plantBurst("AppleBurst", 3);
  effects.piece_hese = plantBurst("HazelnutBurst", 4);
  effects.piece_zise = plantBurst("BlueberryBurst", 5);
  effects.hecheng_effect =
      burst("Merged", {bloom("fx_rays", 70, 1.9f, 0.45f, kSunlight),
                       bloom("fx_ring", 110, 0.35f, 0.25f), twinkles(7, 260, {kWhite, kSunlight})});
  effects.convertingAnim =
      burst("Converted", {bloom("fx_flash", 50, 2, 0.35f, kSunlight),
                          bloom("fx_ring", 36, 2.4f, 0.4f), twinkles(6, 230, {kWhite, kMagic})});
  effects.starAnim = burst(
      "Star", {bloom("fx_gold_star", 30, 2.6f, 0.5f), twinkles(8, 320, {kWhite}, "fx_gold_star")});
  effects.treasureCollectedAnim =
      burst("TreasureCollected", {bloom("fx_rays", 80, 1.8f, 0.6f, kSunlight),
                                  debris({"fx_bubble", "fx_gold_star"}, 9, {12, 22}, 300)});
  effects.CountDownBoom_match =
      burst("Defused", {puffs(5, 34, kSoot), twinkles(6, 240, {kFire, kSunlight})});
}

void fillPowerEffects(CustomAnimations& effects) {
  // Angles run anticlockwise from the right: 30 points up to the right and down to the left, -30
  // the other way about. With the upright 90 they make three axes 60 degrees apart, as on a board
  // of hexagons.
  effects.horizontalAnim = lineBlast("RowBlast", 0);
  effects.verticalAnim = lineBlast("ColumnBlast", 90);
  effects.TRBLAnim = lineBlast("RisingBlast", 30);
  effects.TLBRAnim = lineBlast("FallingBlast", -30);
  effects.bombAnim = burst("Explosion", explosion(160));
  effects.rainbowAnim = burst(
      "RainbowBurst", {bloom("fx_rainbow_ring", 50, 4.4f, 0.7f), bloom("fx_flash", 80, 1.8f, 0.3f),
                       twinkles(14, 560, rainbow(), "fx_star")});

  // The bomb first flies to the middle of the screen.
  Emitters blast = explosion(420);
  // The first emitter is the explosion's dust, which turns to soot here.
  blast.front().colors = {kSoot};
  for (Emitter& part : blast) {
    // Added to the delay, so that the soot still comes 0.1 seconds after the flash once the flight
    // is over.
    part.delay += CountDownBoom::kFlightSeconds;
  }
  effects.CountDownBoom = burst("TimeBomb", blast);

  effects.snowMonster_releaseEffect =
      burst("PawPrint", {{.sprites = {"snow_monster_paw"},
                          .life = {1},
                          .size = {150},
                          .endScale = 0.85f,
                          .fadeIn = 0.2f,
                          .fadeOut = 0.25f},
                         after(0.55f, puffs(8, 52, kWhite, "fx_snow_puff")),
                         after(0.55f, twinkles(8, 460, {kFrost}, "fx_snowflake"))});
  // The snow starts in a tall strip left of the effect's middle and is driven right and slightly
  // down. At 620 to 900 for 0.6 to 0.9 seconds a flake covers some 370 to 810 pixels, so some die
  // on the way and others cross the screen's 480.
  const Emitter gale{.sprites = {"fx_snowflake", "fx_snow_puff"},
                     .count = 90,
                     .duration = 1.3f,
                     .life = {0.6f, 0.9f},
                     .at = {-270, 60},
                     .area = {40, 560},
                     .direction = {-22, -6},
                     .speed = {620, 900},
                     .size = {16, 44},
                     .spin = {-300, 300}};
  // The shock wave sets in at 1 second, while the gale, which lasts 1.3, is still blowing.
  effects.snowMonster_clearScreenEffect =
      burst("Blizzard", {gale, after(1, bloom("fx_shock_wave", 160, 4.5f, 0.6f, kFrost))});
}

void fillPanelEffects(CustomAnimations& effects) {
  // Shared by the cracking and the breaking ice; `debris` takes its pictures by value, so both
  // calls get a full list.
  const Pictures ice{"fx_ice_shard_0", "fx_ice_shard_1"};
  effects.rockAnim = burst("Knock", {puffs(3, 26, kDust), debris({"fx_bit_2"}, 3, {10, 15}),
                                     twinkles(4, 200, {kSunlight})});
  effects.lockAnim =
      burst("IceCrack", {bloom("fx_flash", 44, 1.5f, 0.2f, kFrost), debris(ice, 6, {11, 20})});
  effects.iceAnim = burst("Bonk", {bloom("fx_flash", 50, 1.6f, 0.2f, kSunlight),
                                   twinkles(5, 260, {kWhite}, "fx_gold_star")});
  effects.shadedAnim = burst("ButterDrops", {debris({"fx_butter_drop"}, 6, {10, 16})});
  effects.plane_yinseposui = burst("ButterSplat", {bloom("fx_butter_splat", 40, 1.7f, 0.4f),
                                                   debris({"fx_butter_drop"}, 5, {10, 16})});
  // The grass is thrown harder than the soil: at most 290 against 240, which lifts it about 51
  // pixels rather than 35.
  effects.plane_weihua =
      burst("Mown", {debris({"fx_soil"}, 4, {8, 13}), debris({"fx_grass_tuft"}, 5, {16, 24}, 290)});
  effects.plane_bingshan =
      burst("IceBreak", {puffs(3, 32, kWhite, "fx_snow_puff"), debris(ice, 8, {14, 26}, 290)});
  effects.plane_shitouposui =
      burst("StoneBreak",
            {puffs(4, 32, kDust), debris({"fx_stone_chip_0", "fx_stone_chip_1"}, 7, {12, 22})});
  effects.plane_zhalan =
      burst("FenceBreak", {debris({"fx_splinter_0", "fx_splinter_1"}, 6, {18, 30}, 280)});
  effects.randomMonster_dead =
      burst("MonsterGone", {puffs(6, 40, kMagic), twinkles(7, 340, {kWhite}, "fx_gold_star")});
}

// Letter size and confetti grow with the praise, from 58 and none for "Nice" to 74 and 28 for
// "Amazing".
void fillAnnouncements(CustomAnimations& effects) {
  effects.combo_nice = announcement("Nice", {rgb(0xb6f55a), rgb(0x17601a), 58}, 0);
  effects.combo_great = announcement("Great", {rgb(0x8fe0ff), rgb(0x0c4796), 64}, 8);
  effects.combo_excellent = announcement("Excellent", {rgb(0xffe14d), rgb(0x8a4404), 66}, 16);
  effects.combo_amazing = announcement("Amazing", {rgb(0xff9fc4), rgb(0x7d0a3c), 74}, 28);
  effects.noMoreMoves = noMovesNotice();
}

}  // namespace

// The four groups assign different members, so their order does not matter.
void fillEffects(CustomAnimations& effects) {
  fillPieceEffects(effects);
  fillPowerEffects(effects);
  fillPanelEffects(effects);
  fillAnnouncements(effects);
}

}  // namespace quillby
