/*
 * Registers a template for each pet that can stand above the board, and builds the figure when a
 * template is used. A figure has an entrance object whose animator moves the greeting and the
 * pet's drawing, and whose named events call the skill, the sounds and the magic effect. The
 * drawing is a rig or a set of frames, depending on the pet. A counter is added only if the pet
 * has an open skill that counts pieces.
 */
#include "data/game_data.h"
#include "engine/qvx_utils.h"
#include "goals/winning_conditions.h"
#include "level_ui/behaviours/timed_removal.h"
#include "level_ui/game_ui_manager.h"
#include "level_ui/small_behaviours.h"
#include "pets/animation_machine_controller.h"
#include "pets/level/magic_time.h"
#include "pets/level/pet_skill.h"
#include "pets/pet_animation_control.h"
#include "scenes/level/board.h"
#include "scenes/pets/level_pets.h"
#include "scenes/pets/pet_looks.h"

namespace quillby {
namespace {

using namespace widgets;

constexpr float kFigureScale = 0.42f;
constexpr Vec2 kFeet{0, -28};
/// Posy is the one pet that is drawn frame by frame, at half the size of the rigs.
constexpr int kFlipbookPet = 5;
constexpr float kFlipbookSize = 0.5f;
constexpr float kFlipbookRate = 10;

void buildMagic(Object& effect) {
  using namespace palette;
  // The emitters below are given in pixels, and this scale brings them to the units of the board.
  effect.setScale(kBoardUnitsPerPixel);
  effect.add<ParticleSystem>(std::vector<Emitter>{
      {.sprites = {"fx_shock_wave"}, .life = {0.6f}, .size = {120}, .endScale = 4.5f},
      {.sprites = {"fx_gold_star", "fx_spark"},
       .count = 30,
       .life = {0.7f, 1.2f},
       .radius = {50},
       .speed = {260, 560},
       .drag = 2.6f,
       .size = {16, 36},
       .spin = {-240, 240},
       .colors = {kWhite, kGold}}});
  effect.add<Lifespan>();
}

/// While the board is still away, the pet presents itself in the middle and then leaps to its
/// place. Its drawing goes under this.
Object& buildEntrance(Object& figure, int pet, CustomAnimations& effects) {
  Object& entrance = figure.addChild("entrance");
  Object& greeting = entrance.addChild("greeting");
  rays(greeting, "rays", {.size = 190, .color = palette::kCream, .at = {0, 14}});
  ribbon(greeting, "ribbon",
         fmt::format("{}  {}", GameData::PetName.at(pet), levelText(levelOfPet(pet))),
         {.picture = "ribbon_gold", .width = 136, .at = {0, -48}});

  // The animation calls back through event names, so each string given to "on" must match an event
  // of the animation. A misspelt one would leave its handler without a call.
  auto& animator = entrance.add<Animator>("pet_entrance");
  auto& magic = entrance.add<MagicTime>();
  magic.animationScripte = effects;
  animator.on("doMagicTime", magic, [&magic] { magic.doMagicTime(); });
  // Sits on the greeting, not on the entrance, so that the rays and the ribbon can go while the
  // drawing stays.
  auto& leave = greeting.add<SpritePropertyDi>();
  animator.on("hidegameobject", leave, [&leave] { leave.hidegameobject(); });
  return entrance;
}

// The rig hangs under the entrance and so moves with it, while its animation is set up on the
// figure. The sound component gets the controller that animatePet returns.
void drawAsRig(Object& figure, Object& entrance, int pet) {
  buildRig(entrance.addChild("rig", kFeet).setScale(kFigureScale), petPicture(pet));
  entrance.add<PlayPetSoundInGame>().AMC = animatePet(figure, pet);
}

void drawAsFlipbook(Object& figure, Object& entrance, int pet) {
  // File names count pets from 1, so pet 5 starts with "chongwu6_idle1_0". The scale is 0.42 / 0.5
  // = 0.84, which makes up for the frames being drawn at half size and brings this pet to the size
  // of the rigs.
  const auto picture = sprite(entrance, "frames", fmt::format("chongwu{}_idle1_0", pet + 1),
                              {.scale = kFigureScale / kFlipbookSize, .at = kFeet});
  auto& frames = figure.add<SpriteAnimation>();
  frames.target = picture;
  frames.framesPerSecond = kFlipbookRate;
  auto& control = figure.add<PetAnimationControl>();
  control.Pet_id = std::to_string(pet + 1);
  control.wc = QVXUtils::wc;
  control.ap = AudioPlayer::current;
  // Relies on the animator that buildEntrance has already put on the entrance.
  entrance.require<Animator>().on("PlayPetComeInSound", control,
                                  [] { AudioPlayer::current->pet_comeIn.play(); });
}

/// The pieces still to clear, beside the picture of what is counted.
void buildCounter(Object& figure, PetSkill& skill, const SkillRule& rule) {
  // A rule for one colour shows that piece, so slot 3 gives "piece_3". A rule for every colour has
  // no single piece to show and takes the icon of the skill.
  const std::string icon =
      rule.slot == SkillRule::kEveryColour ? skillIcon(rule) : fmt::format("piece_{}", rule.slot);
  skill.SkillLabel =
      counter(figure, "counter", {.icon = icon, .width = 68, .height = 25, .at = {84, -14}});
  Object& frame = figure.child("counter");
  constexpr float kEntranceSeconds = 2;
  auto& motion = frame.add<DialogMotion>(DialogMotion::Style::Pop, kEntranceSeconds);
  // The pop is tied to the frame being enabled, which is why the frame is hidden after it is
  // built. It appears once the skill shows it through SkillInfoBorder.
  motion.inOnEnable = true;
  frame.hide();
  skill.SkillInfoBorder = frame;
}

void buildFigure(Object& figure, PetSkill& skill, int pet, CustomAnimations& effects) {
  // The entrance comes first because the drawing hangs under it and the events below need its
  // animator. Both ways of drawing take the same arguments, so one call serves either. A null rule
  // means that there is no open counting skill, and SkillLabel and SkillInfoBorder are then left
  // unset here.
  Object& entrance = buildEntrance(figure, pet, effects);
  (pet == kFlipbookPet ? drawAsFlipbook : drawAsRig)(figure, entrance, pet);
  auto& animator = entrance.require<Animator>();
  animator.on("ChangePetAnim", skill, [&skill] { skill.ChangePetAnim(); });
  animator.on("PlayPetFlySound", skill, [&skill] { skill.PlayPetFlySound(); });
  if (const SkillRule* rule = openSkill(pet, SkillRule::Counter)) {
    buildCounter(figure, skill, *rule);
  }
}

// The place of a skill class in the list decides its pet: the first is pet 0 and is named "Pet1",
// the eleventh is pet 10 and is named "Pet11". The fold over the comma runs from left to right, so
// the numbers follow the list. The inner closure copies the pet and the Ref to the effects,
// because it runs long after the counter and the parameters here are gone.
template <class... Skills>
void addTemplates(const Ref<CustomAnimations>& effects) {
  int count = 0;
  const auto add = [&]<class Skill>() {
    const int pet = count++;
    const std::string name = fmt::format("Pet{}", pet + 1);
    resources::addTemplate("GameScene/Top/Pet/" + name, Template(name, [=](Object& figure) {
                             buildFigure(figure, figure.add<Skill>(), pet, *effects);
                           }));
  };
  (add.template operator()<Skills>(), ...);
}

}  // namespace

void addLevelFigures(GameUIManager& gum) {
  auto& effects = gum.object().require<CustomAnimations>();
  // Set on the same CustomAnimations that each figure's MagicTime is given, so the effect is in
  // place before a figure can ask for it.
  effects.magic_time = Template("MagicTime", buildMagic);
  // Keep the classes in the order of the pet numbers. Swapping two would give each pet the skill
  // of the other.
  addTemplates<PetSkill_1, PetSkill_2, PetSkill_3, PetSkill_4, PetSkill_5, PetSkill_6, PetSkill_7,
               PetSkill_8, PetSkill_9, PetSkill_10, PetSkill_11>(effects);
}

}  // namespace quillby
