/*
 * Makes the templates for the views of pieces, panels and walls. A single picture is the base; the
 * numbered, coloured and worn sets are runs of it that differ only in their range. Trimmings are
 * functions run on the view once its root sprite is there, and add halos, rays and sparks as
 * children. `frame` is for views that leave the showing to their children.
 */
#include "scenes/level/kinds/skins.h"

#include "data/level/type_numbers.h"

namespace quillby::skins {
namespace {

constexpr int kMostDurability = 3;
constexpr Color kHalo = rgb(0xfff3b0);

// Shared by halo and rays. A local z of 1 puts the child behind the view's own picture, and
// stretching lets it take a size such as 88 by 50 that is not square.
Sprite& addBehind(Object& view, std::string name, std::string_view sprite, Vec2 size) {
  Object& child = view.addChild(std::move(name));
  child.localPosition.z = 1;
  auto& light = child.add<Sprite>(sprite, size);
  light.stretched = true;
  light.color = kHalo;
  return light;
}

// Loops every `period` seconds. A spark lives from half a period to a whole one: 0.6 to 1.2 s for
// a period of 1.2.
void twinkle(Object& view, int count, float period) {
  view.addChild("twinkle").add<ParticleSystem>(std::vector<Emitter>{{.sprites = {"fx_spark"},
                                                                     .count = count,
                                                                     .duration = period,
                                                                     .loop = true,
                                                                     .life = {period / 2, period},
                                                                     .area = {34, 34},
                                                                     .size = {11, 17},
                                                                     .endScale = 0.4f,
                                                                     .spin = {-70, 70},
                                                                     .fadeIn = 0.3f,
                                                                     .fadeOut = 0.5f}});
}

}  // namespace

Template picture(const std::string& sprite, const Trimming& trim) {
  // Both are captured by value, because the caller's trimming is often a temporary that is gone
  // when the builder runs. It may be empty, and is then skipped.
  return {sprite, [sprite, trim](Object& view) {
            view.add<Sprite>(sprite);
            if (trim) {
              trim(view);
            }
          }};
}

// Both ends are included, and a `last` below `first` gives an empty list.
std::vector<Template> numbered(std::string_view prefix, int first, int last, const Trimming& trim) {
  std::vector<Template> all;
  for (int number = first; number <= last; ++number) {
    all.push_back(picture(fmt::format("{}{}", prefix, number), trim));
  }
  return all;
}

std::vector<Template> coloured(std::string_view prefix, const Trimming& trim) {
  return numbered(prefix, 0, colour_slot::kCount - 1, trim);
}

// Entry 0 is for durability 1.
std::vector<Template> worn(std::string_view prefix) {
  return numbered(prefix, 1, kMostDurability);
}

Template frame(std::string name, const Trimming& trim) {
  return {std::move(name), [trim](Object& view) {
            // The invisible sprite gives the root its cell size. `trim` is called without a check,
            // so unlike in `picture` it must not be empty.
            view.add<Sprite>("cell_0").color.a = 0;
            trim(view);
          }};
}

Trimming shimmer(Vec2 halo) {
  return [halo](Object& view) {
    addBehind(view, "halo", "fx_glow", halo);
    twinkle(view, 2, 1.2f);
    view.add<Animator>("special_piece");
  };
}

void radiate(Object& view) {
  addBehind(view, "rays", "fx_rays", Vec2(78));
  // `shimmer` only returns a function, so the second pair of brackets runs it on this view at
  // once.
  shimmer(Vec2(76))(view);
}

void glint(Object& view) {
  twinkle(view, 1, 1.6f);
}

}  // namespace quillby::skins
