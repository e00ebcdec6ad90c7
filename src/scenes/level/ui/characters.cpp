/*
 * Registers how the heroine and the bear are built and prepares the place where they stand.
 * Neither figure is made here: both are stored as templates under resource paths, to be created
 * when one is asked for by that path. The stage object and the ice that the bear throws go to the
 * interface's manager. Each figure carries a component that holds the animator of its rig, and the
 * bear also brings its hit effect and gauges.
 */
#include "level_ui/characters.h"

#include "level_ui/game_ui_manager.h"
#include "scenes/kit/widgets.h"
#include "scenes/level/ui/level_panels.h"

namespace quillby {
namespace {

using namespace widgets;

/// The figures' origins are at chest height, where what is thrown at the bear should land.
constexpr Vec2 kStage{0, 242};
// Lowers the rig by 48, so that its feet stand below the figure's origin at the chest.
constexpr Vec2 kFeet{0, -48};

void buildHeroine(Object& figure) {
  const auto rig = character(figure, "heroine", {.rig = "heroine", .scale = 0.53f, .at = kFeet});
  figure.add<AnimationConterol>().animator = rig;
}

/// Effects are made at the top of the scene, so they bring the interface's layer and scale along.
void placeInInterface(Object& effect) {
  // Without these three settings an effect would not share the layer, order and scale of the
  // figures it lands on.
  effect.layer = Layer::Interface;
  effect.sortingOrder = order::kHud;
  effect.setScale(kInterfaceScale);
}

void buildBearHit(Object& effect) {
  placeInInterface(effect);
  effect.add<ParticleSystem>(std::vector<Emitter>{
      {.sprites = {"fx_flash"}, .life = {0.25f}, .size = {60}, .endScale = 1.6f, .additive = true},
      {.sprites = {"fx_gold_star"},
       .count = 6,
       .life = {0.35f, 0.55f},
       .speed = {110, 220},
       .drag = 3,
       .size = {12, 22},
       .spin = {-300, 300}}});
}

// Only the child sprite turns, at 540 degrees a second or one and a half turns, so the projectile
// that carries the trail keeps its own rotation.
void buildBearIce(Object& projectile) {
  placeInInterface(projectile);
  projectile.add<Trail>("fx_snowflake", 26, rgb(0xd8f4ff));
  spin(sprite(projectile, "ice", "bear_ice", {.size = Vec2(48)})->object(), 540);
}

void buildBear(Object& figure) {
  const auto rig = character(figure, "bear", {.rig = "bear", .scale = 0.53f, .at = kFeet});
  auto& bear = figure.add<BearAnimationControl>();
  bear.animator = rig;
  bear.hitBearEffect = Template("BearHit", buildBearHit);

  Object& gauges = figure.addChild("beargame", {-122, -30});
  progressBar(gauges, "bearlife_barbg",
              {.fill = "bar_fill_red", .width = 124, .height = 22, .value = 1});
  sprite(gauges, "heart", "icon_heart", {.size = Vec2(34), .at = {-62, 1}});
  Object& countdown =
      sprite(gauges, "attack_left", "bear_ice", {.size = Vec2(44), .at = {42, 36}})->object();
  label(countdown, "Label", "0", {.style = kNumberText, .size = 24, .outlineColor = rgb(0x0f4a8c)});
  // Hidden at first, so the placeholder "0" is not seen before a countdown is set.
  countdown.hide();
}

}  // namespace

// The two paths are keys that the loading code must match exactly, so a renamed path has to change
// in both places.
void buildCharacters(Object& root, GameUIManager& gum) {
  resources::addTemplate("GameScene/Top/GirlAnimations", Template("GirlAnimations", buildHeroine));
  resources::addTemplate("GameScene/Top/BearAnimations", Template("BearAnimations", buildBear));
  gum.TopAnimations = root.addChild("Top").addChild("TopAnimations", kStage);
  gum.BearAttackEffect = Template("BearAttack", buildBearIce);
}

}  // namespace quillby
