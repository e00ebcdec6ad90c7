/*
 * Turns pet ids and skill rules into the pictures, animated figures and sentences that the pet
 * screens show. Texts about a skill are put together from its trigger, its effect and the pieces
 * it counts, with the effect's wording taken from one table. A trigger is tested before the
 * effect, since a win or a chance needs a sentence of another shape than a count of pieces.
 */
#include "scenes/pets/pet_looks.h"

#include "data/audio_player.h"
#include "data/game_data.h"
#include "pets/animation_machine_controller.h"

namespace quillby {
namespace {

struct EffectLook {
  const char* icon;
  const char* cheer;
  // Follows "Chance of" or "for" in a heading, so it carries its own article where it needs one.
  const char* noun;
  // Follows "may" or "will", so it must begin with a bare verb.
  const char* deed;
};

// In the order of `SkillEffect`.
constexpr std::array<EffectLook, 11> kEffects{{
    {"pet_skill_line", "A line piece!", "a line piece", "turn a plant into a line piece"},
    {"pet_skill_hammer", "A free hammer!", "a hammer", "give you a hammer to keep"},
    {"pet_skill_bomb", "A bomb!", "a bomb", "turn a plant into a bomb"},
    {"pet_skill_blast", "A free blast!", "a blast", "give you a 3 × 3 blast to keep"},
    {"pet_skill_moves", "3 extra moves!", "3 moves", "give you 3 extra moves"},
    {"pet_skill_moves", "2 extra moves!", "2 moves", "give you 2 extra moves"},
    {"pet_skill_cart", "A free cart!", "a cart", "give you a cart, which clears a row"},
    {"pet_skill_bomb", "A surprise bomb!", "a bomb", "turn a plant into a bomb"},
    {"pet_skill_shuffle", "A free shuffle!", "a shuffle", "give you a shuffle to keep"},
    {"pet_skill_rainbow", "A rainbow plant!", "a rainbow", "grow a rainbow plant on the board"},
    {"pet_skill_coins", "Coins!", "coins", "dig up these coins for you"},
}};

constexpr std::array<const char*, PetGameData::kPetCount> kStories{
    "A quick little fox who pounces on whole rows of plants at once.",
    "A dapper frog who never leaves his leaf umbrella, and trades in dewdrops.",
    "A playful kitten. Some of his balls of wool go off with a bang.",
    "A baby elephant who never forgets where she saw a coin.",
    "A learned owl who has read every book on getting rich.",
    "A rabbit who digs for carrots and keeps finding treasure.",
    "A penguin far from home, who collects green leaves.",
    "A gentle fawn who always knows a shorter way.",
    "A hedgehog who will do anything for a blueberry.",
    "A proud peacock chick with a rainbow in her tail.",
    "A little dragon with a very large hoard."};

// The enum's value is the row number, so reordering either the enum or the table alone would give
// effects the wrong words. A value past the last row throws from `at`.
const EffectLook& lookOf(SkillEffect effect) {
  return kEffects.at(static_cast<std::size_t>(effect));
}

// Slots 0 to 5 name one kind of piece, slot 2 being "leaves"; any other slot except kEveryColour
// throws.
std::string countedPieces(const SkillRule& skill) {
  constexpr std::array kNames{"dewdrops", "flowers",   "leaves",
                              "apples",   "hazelnuts", "blueberries"};
  return skill.slot == SkillRule::kEveryColour ? "plants" : kNames.at(skill.slot);
}

}  // namespace

std::string petPicture(int pet) {
  return fmt::format("pet_{}", pet);
}

// Sounds are started by the animation: events named in its clips call the controller, which keeps
// the voice in step with the movement. The audio player is read once, here, so it must be set
// before a figure is built.
AnimationMachineController& animatePet(Object& object, int pet) {
  auto& animator = object.add<Animator>(petPicture(pet));
  auto& controller = object.add<AnimationMachineController>();
  controller.PetSoundId = pet;
  controller.ap = AudioPlayer::current;
  animator.on("PlayPetSound", controller, [&controller] { controller.PlayPetSound(); });
  animator.on("PlayPetFlySound", controller, [&controller] { controller.PlayPetFlySound(); });
  return controller;
}

AnimationMachineController& petFigure(Object& parent, int pet, float scale, Vec2 feet) {
  Object& figure = parent.addChild("figure", feet).setScale(scale);
  // The rig and the animator share the name from petPicture, and the rig comes first so that its
  // parts exist when the animator is added.
  buildRig(figure, petPicture(pet));
  return animatePet(figure, pet);
}

const char* petStory(int pet) {
  return kStories.at(pet);
}

const char* effectIcon(SkillEffect effect) {
  return lookOf(effect).icon;
}

const char* skillIcon(const SkillRule& skill) {
  return skill.trigger == SkillRule::Win ? "pet_skill_win_coins" : effectIcon(skill.effect);
}

const char* effectCheer(SkillEffect effect) {
  return lookOf(effect).cheer;
}

// Wins and chances are settled first, then coins, which name a fixed number of plants. What
// remains counts pieces: slot 0 with the table's second row gives "dewdrops for a hammer", then
// "Dewdrops for a hammer".
std::string skillHeading(const SkillRule& skill) {
  if (skill.trigger == SkillRule::Win) {
    return "Extra coins for a win";
  }
  if (skill.trigger == SkillRule::Chance) {
    return fmt::format("Chance of {}", lookOf(skill.effect).noun);
  }
  if (skill.effect == SkillEffect::Coins) {
    return fmt::format("Coins for {} plants", SkillRule::kPiecesForCoins);
  }
  std::string heading = fmt::format("{} for {}", countedPieces(skill), lookOf(skill.effect).noun);
  heading.front() = static_cast<char>(std::toupper(heading.front()));
  return heading;
}

// A Win skill has no branch here and reads "coins" through its effect, so such a rule needs the
// effect Coins.
std::string skillUnit(const SkillRule& skill) {
  if (skill.trigger == SkillRule::Chance) {
    return "% chance";
  }
  return skill.effect == SkillEffect::Coins ? "coins" : countedPieces(skill);
}

std::string skillExplanation(int pet, const SkillRule& skill) {
  const char* name = GameData::PetName.at(pet);
  const char* deed = lookOf(skill.effect).deed;
  if (skill.trigger == SkillRule::Win) {
    return fmt::format("Each time you win a level, {} adds these coins to your prize.", name);
  }
  if (skill.trigger == SkillRule::Chance) {
    return fmt::format("As each level begins, {} may {}.", name, deed);
  }
  // Only coins have a fixed count to print. For other effects "this many" points to the value
  // shown beside the text, as in "Clear this many leaves in one level".
  const std::string count =
      skill.effect == SkillEffect::Coins ? std::to_string(SkillRule::kPiecesForCoins) : "this many";
  return fmt::format("Clear {} {} in one level and {} will {}. Once a level.", count,
                     countedPieces(skill), name, deed);
}

}  // namespace quillby
