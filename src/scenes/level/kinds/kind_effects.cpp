/*
 * Builds named templates whose work waits until an effect is made: each holds a builder that adds
 * children and components to the effect's object. The sets by colour share one loop over the
 * colour slots, and the boss's two effects share one particle builder. Builders capture colours
 * and emitters by value, since they run after these functions have returned.
 */
#include "scenes/level/kinds/kind_effects.h"

#include "data/level/type_numbers.h"
#include "scenes/kit/basics.h"
#include "scenes/level/board.h"
#include "scenes/level/effects.h"

namespace quillby::kind_effects {
namespace {

constexpr Color kPond = rgb(0xa8e6ff);

// What is added under this child is laid out in pixels, and its scale turns that into board units.
// The effect's own scale is left alone.
Object& artOf(Object& effect) {
  return effect.addChild("art").setScale(kBoardUnitsPerPixel);
}

// The position in the result is the colour slot: with the name "beam", entry 3 is "beam_3".
std::vector<Template> forEachColour(std::string_view name, void (*build)(Object&, int)) {
  std::vector<Template> all;
  all.reserve(colour_slot::kCount);
  for (int colour = 0; colour < colour_slot::kCount; ++colour) {
    all.emplace_back(fmt::format("{}_{}", name, colour),
                     [build, colour](Object& effect) { build(effect, colour); });
  }
  return all;
}

void buildAbsorbedPlant(Object& effect, int colour) {
  Object& art = artOf(effect);
  // The table of lights has eight entries, so a ninth slot would make `at` throw when the plant is
  // built, not when its template is.
  art.add<Trail>("fx_glow", 46, kPlantLight.at(colour));
  widgets::sprite(art, "glow", "fx_glow", {.size = Vec2(72), .color = kPlantLight.at(colour)});
  widgets::sprite(art, "plant", fmt::format("piece_{}", colour));
}

// Made without `artOf`, so sizes here are board units. Each strand is 1 long and centred at 0.5,
// which makes it run from 0 to 1; scaling the object along x then lengthens it from its start.
void buildBeam(Object& effect, int colour) {
  const auto strand = [&effect](std::string name, float width, Color shade) {
    auto& light =
        effect.addChild(std::move(name), {0.5f, 0}).add<Sprite>("fx_beam", Vec2(1, width));
    light.stretched = true;
    light.color = shade;
  };
  strand("glow", 1.5f, kPlantLight.at(colour));
  strand("core", 0.5f, Color{});
}

Template burst(std::string name, const std::vector<Emitter>& emitters) {
  return {std::move(name), [emitters](Object& effect) {
            // The boss stands in front of everything else on the board.
            effect.sortingOrder = 1;
            artOf(effect).add<ParticleSystem>(emitters);
          }};
}

// Bits thrown up in a fan and pulled back down. Speeds lie between half of `speed` and the whole:
// 260 gives 130 to 260.
Emitter spray(int count, float speed) {
  return {.sprites = {"fx_bit_0", "fx_bubble"},
          .count = count,
          .life = {0.5f, 0.8f},
          .radius = {20, 40},
          .direction = {10, 170},
          .speed = {speed / 2, speed},
          .gravity = {0, -620},
          .size = {12, 22}};
}

// Slowed by drag, where `spray` falls under gravity.
Emitter stars(int count, float speed) {
  return {.sprites = {"fx_gold_star"},
          .count = count,
          .life = {0.5f, 0.8f},
          .radius = {16, 30},
          .speed = {speed / 2, speed},
          .drag = 3,
          .size = {16, 28},
          .spin = {-300, 300}};
}

}  // namespace

std::vector<Template> absorbedPlants() {
  return forEachColour("absorbed", buildAbsorbedPlant);
}

std::vector<Template> rainbowBeams() {
  return forEachColour("beam", buildBeam);
}

Template bossHit() {
  return burst("BossEffect", {spray(8, 260), stars(3, 220)});
}

Template bossDefeat() {
  return burst(
      "BossDeadEffect",
      {{.sprites = {"fx_smoke"},
        .count = 4,
        .life = {0.6f, 0.9f},
        .radius = {10, 40},
        .speed = {30, 70},
        .size = {50, 70},
        .endScale = 1.5f},
       {.sprites = {"fx_ring"}, .life = {0.5f}, .size = {70}, .endScale = 3.4f, .colors = {kPond}},
       spray(8, 400),
       stars(5, 420)});
}

}  // namespace quillby::kind_effects
