/*
 * Builds the row of booster buttons and fills in the two components that carry a booster out. Each
 * button gets a picture, a count badge and a price tag, and the latter two are handed both to the
 * interface's manager and to a keeper on the button. The hammer, cart and snowman are made once
 * and kept hidden, while markers, bursts and the snow trail are stored as templates. Everything
 * shown on the board is scaled by kBoardUnitsPerPixel, so sizes and offsets can be written in
 * pixels. One index, counted from the shuffle's tag, ties together columns, pictures and the
 * manager's arrays.
 */
#include "data/level/type_numbers.h"
#include "level_ui/boosters/booster.h"
#include "level_ui/boosters/property_boom.h"
#include "level_ui/boosters/property_control.h"
#include "level_ui/counters.h"
#include "level_ui/game_ui_manager.h"
#include "scenes/kit/widgets.h"
#include "scenes/level/board.h"
#include "scenes/level/ui/level_panels.h"

namespace quillby {
namespace {

using namespace widgets;

constexpr float kButtonSize = 72;
/// Nearer than the holes of the board's frame, which reach down to the buttons.
constexpr float kButtonDepth = -30;
// Over the tutorial's raised cells.
constexpr int kMarkerOrder = 800;
// Above the markers, so a figure passes in front of the cells marked for it, and below the picture
// being dragged.
constexpr int kFigureOrder = 810;
constexpr int kDraggedOrder = 900;
constexpr Color kSnow = rgb(0xe6f7ff);

// The index is the distance of the tag from kShuffle, so the shuffle gets 0, column -122 and
// "booster_ref", and the next tag gets 1, column -44 and "booster_one". The tags must therefore
// stay consecutive, start at kShuffle and keep the order of both tables, as the lookups here are
// not range checked.
void buildButton(Object& shelf, const Booster& booster, GameUIManager& gum) {
  const int index = booster.tag - Booster::kShuffle;
  Object& button =
      roundButton(shelf, std::string(booster.button),
                  {.hue = Hue::Cream, .size = kButtonSize, .at = {kShelfColumns[index], kShelfRow}})
          ->object();
  // Dividing by the shelf's scale makes the depth hold in world units. On a shelf scaled to 0.5
  // the local value is -60, which comes out as -30 again.
  button.localPosition.z = kButtonDepth / shelf.worldScale().z;
  sprite(button, "picture", kBoosterPictures[index], {.size = Vec2(54), .at = {0, 4}});

  Object& count = sprite(button, "count", "badge", {.size = Vec2(29), .at = {24, -21}})->object();
  label(count, "Text", "0",
        {.style = kNumberText,
         .size = 16,
         .outlineColor = rgb(0x7d0a3c),
         .fit = {23, 0},
         .at = {0, 1}});
  // A press buys at once, so the price is in plain sight.
  Object& price =
      counter(button, "price",
              {.text = std::to_string(booster.price), .width = 100, .height = 32, .at = {3, -30}})
          ->object()
          .parent()
          ->setScale(0.64f);
  // The number's parent is what was scaled above, so the tag's frame and its text shrink together,
  // from 100 wide to 64, less than the button's 72. Both parts play their entrance whenever they
  // are enabled, so a switch between them is animated.
  for (Object* part : {&count, &price}) {
    part->add<DialogMotion>().inOnEnable = true;
  }
  // Sets the first state from the stored count, replacing the placeholder "0" in the badge.
  showBoosterCount(count, price, booster.count());
  gum.PropertyText_num[index] = count;
  gum.PropertyCoin[index] = price;
  auto& keeper = button.add<BootmPropertyNUm>();
  keeper.text_num = count;
  keeper.coin = price;
}

// The picture's name doubles as the template's name. The builder keeps the bare pointer and not a
// copy, so the text must outlive the template, as the string literals passed below do.
Template marker(const char* picture) {
  return {picture, [picture](Object& object) {
            object.setScale(kBoardUnitsPerPixel).sortingOrder = kMarkerOrder;
            object.add<Sprite>(picture);
          }};
}

// Common setup of the board's effects. The emitters are taken by value and moved into the particle
// system, so callers can pass a braced list.
void dressEffect(Object& effect, std::vector<Emitter> emitters) {
  effect.setScale(kBoardUnitsPerPixel).sortingOrder = kMarkerOrder;
  effect.add<ParticleSystem>(std::move(emitters));
}

// The given speed is the upper limit and half of it the lower: 280 throws stars at 140 to 280, and
// 460 at 230 to 460.
Emitter stars(int count, float speed) {
  return {.sprites = {"fx_gold_star"},
          .count = count,
          .life = {0.4f, 0.7f},
          .radius = {8, 20},
          .speed = {speed / 2, speed},
          .drag = 3.5f,
          .size = {14, 26},
          .spin = {-300, 300}};
}

void buildHammerHit(Object& effect) {
  dressEffect(effect, {{.sprites = {"fx_ring"}, .life = {0.35f}, .size = {40}, .endScale = 3},
                       stars(8, 280)});
}

void buildBlast(Object& effect) {
  dressEffect(effect, {{.sprites = {"fx_smoke"},
                        .count = 8,
                        .delay = 0.12f,
                        .life = {0.5f, 0.7f},
                        .radius = {30, 50},
                        .speed = {60, 120},
                        .drag = 3,
                        .size = {40, 56},
                        .endScale = 1.4f,
                        .fadeOut = 0.7f},
                       {.sprites = {"fx_shock_wave"},
                        .life = {0.45f},
                        .size = {90},
                        .endScale = 3,
                        .colors = {palette::kGold}},
                       stars(12, 460)});
  character(effect, "pumpkin", {.rig = "blast"});
}

// The template's name counts from one but the picture from zero: colour 0 gives "effect_snow1"
// with "fx_bit_0". The colour is captured by value because the builder may run long after the loop
// that made it has ended.
Template snowBurst(int colour) {
  return {fmt::format("effect_snow{}", colour + 1), [colour](Object& effect) {
            dressEffect(effect, {{.sprites = {"fx_snow_puff"},
                                  .count = 4,
                                  .life = {0.35f, 0.5f},
                                  .radius = {10, 18},
                                  .speed = {40, 80},
                                  .size = {24, 34}},
                                 {.sprites = {"fx_snowflake", fmt::format("fx_bit_{}", colour)},
                                  .count = 8,
                                  .life = {0.5f, 0.8f},
                                  .direction = {0, 180},
                                  .speed = {90, 190},
                                  .gravity = {0, -380},
                                  .size = {12, 20},
                                  .spin = {-240, 240}}});
          }};
}

/// A hidden figure at the top of the scene, whose position is in board units.
Ref<Animator> buildFigure(Object& scene, std::string name, std::string rig) {
  const auto figure =
      character(scene, std::move(name), {.rig = std::move(rig), .scale = kBoardUnitsPerPixel});
  figure->object().sortingOrder = kFigureOrder;
  // Made once and reused, so it starts hidden and must be shown before its animation can be seen.
  figure->object().hide();
  return figure;
}

/// Keeps something rising from a figure's feet while it is on its way.
Object& kickUp(Object& figure, std::string picture, Color shade, Spread direction, Vec2 at) {
  // As a child of the figure, the dust travels with it and is hidden with it, so nothing has to
  // stop the loop separately.
  Object& dust = figure.addChild("dust", at);
  dust.sortingOrder = -1;
  dust.add<ParticleSystem>(std::vector<Emitter>{{.sprites = {std::move(picture)},
                                                 .count = 8,
                                                 .duration = 0.45f,
                                                 .loop = true,
                                                 .life = {0.3f, 0.45f},
                                                 .direction = direction,
                                                 .speed = {90, 170},
                                                 .size = {14, 24},
                                                 .endScale = 1.4f,
                                                 .colors = {shade}}});
  // Hands back the figure and not the dust, so the result can be stored directly as the thing to
  // move.
  return figure;
}

// The hammer is kept as its animator, while the cart and the snowman are kept as whole objects.
// The cart's dust spreads over 150 to 185 degrees, almost straight to one side, and the snowman's
// flakes over 20 to 160, centred on 90.
void buildEffects(Object& scene, PropertyControl& control) {
  control.one_moban = buildFigure(scene, "Hammer", "hammer");
  control.animation_lucar = kickUp(buildFigure(scene, "Cart", "cart")->object(), "fx_smoke",
                                   palette::kCream, {150, 185}, {-36, -36});
  control.animation_snowman = kickUp(buildFigure(scene, "Snowman", "snowman")->object(),
                                     "fx_snowflake", kSnow, {20, 160}, {0, -16});
  control.property_di = marker("marker_target");
  control.property_di1 = marker("marker_line");
  control.snow_road =
      Template("snow_road", [](Object& trail) { trail.add<Sprite>("fx_snow_trail"); });
  auto& effects = control.ParticleExamples;
  effects[PropertyControl::effect_tag_moban] = Template("effect_mobang", buildHammerHit);
  effects[PropertyControl::effect_tag_nine] = Template("effect_nine", buildBlast);
  // The snow tags must be consecutive from effect_tag_snow1, one for each ordinary colour. With
  // at(), a list too short for them fails here at once.
  for (int colour = 0; colour < colour_slot::kOrdinaryCount; ++colour) {
    effects.at(PropertyControl::effect_tag_snow1 + colour) = snowBurst(colour);
  }
}

}  // namespace

void buildBoosters(Object& scene, Object& shelf, GameUIManager& gum) {
  for (const Booster& booster : kBoosters) {
    buildButton(shelf, booster, gum);
  }
  buildEffects(scene, gum.object().add<PropertyControl>());

  auto& input = gum.object().add<PropertyBoom>();
  // The shuffle's picture is skipped, so property[0] is "booster_one" and every index is one less
  // than the button's. The target needs room for at least the remaining four.
  std::copy(kBoosterPictures.begin() + 1, kBoosterPictures.end(), input.property.begin());
  input.middle_sprites =
      sprite(scene, "DraggedBooster", "", {.size = Vec2(64), .scale = kBoardUnitsPerPixel});
  Object& dragged = input.middle_sprites->object();
  dragged.sortingOrder = kDraggedOrder;
  // Held a little above the finger, so that the cell under it stays in sight.
  dragged.pose.offset = Vec2(14, 26) * kBoardUnitsPerPixel;
  dragged.hide();
}

}  // namespace quillby
