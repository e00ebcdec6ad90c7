/*
 * Builds buttons from a face picture, optional icons and texts, and a collider. The pill-shaped
 * ones turn their options into a list of items, which pill sets on a stretched face and addRow
 * spreads in a row. Round buttons place their parts directly, and soundSwitch makes a pair of
 * them. Every path ends in clickable, which adds the collider and the Button to the object.
 */
#include "scenes/kit/buttons.h"

#include "level_ui/small_behaviours.h"
#include "scenes/kit/basics.h"

namespace quillby::widgets {
namespace {

struct HueLook {
  const char* name;
  Color outline;
};

// Indexed by the number of a Hue, so the order must follow that enum. The name completes the
// picture names "button_" and "round_".
constexpr std::array<HueLook, 6> kHues{{{"green", rgb(0x1a5c10)},
                                        {"orange", rgb(0x8a3d05)},
                                        {"blue", rgb(0x0f4a8c)},
                                        {"pink", rgb(0x7d0a3c)},
                                        {"grey", rgb(0x4a4a55)},
                                        {"cream", palette::kBark}}};

// The pictures are drawn at this height, and scaled whole to any other so that they stay round.
constexpr float kDrawnHeight = 64;
// The rest are shares of a button's height. The face lies above the middle, on a darker lip.
constexpr float kFaceLift = 0.055f;
constexpr float kTextSize = 0.44f;
constexpr float kIconSize = 0.6f;
constexpr float kEndMargin = 0.3f;
constexpr float kGap = 0.09f;
// The mean width of a letter, as a share of the text's size.
constexpr float kLetterWidth = 0.6f;

const HueLook& lookOf(Hue hue) {
  return kHues.at(static_cast<std::size_t>(hue));
}

/// A word or a picture on a button.
struct Item {
  std::string name;
  std::string text;
  std::string picture;

  // An estimate from the number of chars, not a measurement; the label's own fit corrects what it
  // gets wrong. Four letters at height 100 come to 4 * 0.6 * 0.44 * 100 = 105.6, an icon to 60.
  [[nodiscard]] float width(float buttonHeight) const {
    const float letters = static_cast<float>(text.size()) * kLetterWidth * kTextSize;
    return (picture.empty() ? letters : kIconSize) * buttonHeight;
  }
};

/// Lays the items out in a centred row, in which the words give way when room is short.
void addRow(Object& object, const std::vector<Item>& items, const ButtonOptions& options) {
  const float height = options.height;
  // There must be at least one item, because size() - 1 is unsigned. Both callers of pill see to
  // that.
  float fixed = kGap * height * static_cast<float>(items.size() - 1);
  float words = 0;
  for (const Item& item : items) {
    (item.picture.empty() ? words : fixed) += item.width(height);
  }
  // Icons and gaps keep their size and only words shrink. On a button of 300 by 100 with an icon
  // and eight letters, fixed is 9 + 60 = 69 and room 300 - 60 - 69 = 171. The words want 211.2, so
  // squeeze is about 0.81 and nothing is spare.
  const float room = options.width - 2 * kEndMargin * height - fixed;
  const float squeeze = words > room ? room / words : 1;
  const float spare = room - words * squeeze;

  float left = -(fixed + words * squeeze) / 2;
  for (const Item& item : items) {
    const float width = item.width(height) * (item.picture.empty() ? squeeze : 1);
    const Vec2 at{left + width / 2, kFaceLift * height};
    if (item.picture.empty()) {
      // A lone text may use the whole room, since width and spare add up to it. Beside other items
      // it may outgrow its estimate by one gap, half on either side, so that it does not run into
      // its neighbour.
      const float slack = items.size() == 1 ? spare : kGap * height;
      label(object, item.name, item.text,
            {.style = kNumberText,
             .size = kTextSize * height,
             .outlineColor = lookOf(options.hue).outline,
             .fit = {width + slack, 0},
             .at = at});
    } else {
      sprite(object, item.name, item.picture, {.size = Vec2(width), .at = at});
    }
    left += width + kGap * height;
  }
}

Ref<Button> pill(Object& parent, std::string name, const std::vector<Item>& items,
                 const ButtonOptions& options) {
  Object& object = parent.addChild(std::move(name), options.at);
  const float scale = options.height / kDrawnHeight;
  // The size is given in drawn units and then scaled: 300 by 96 has scale 1.5 and a face of 200 by
  // 64. The scale sits on the face alone, so the row and the collider use real lengths.
  sprite(object, "face", fmt::format("button_{}", lookOf(options.hue).name),
         {.size = Vec2(options.width / scale, kDrawnHeight), .scale = scale});
  addRow(object, items, options);
  return clickable(object, {options.width, options.height});
}

}  // namespace

Ref<Button> clickable(Object& object, Vec2 size) {
  object.add<BoxCollider>(size);
  return object.add<Button>();
}

Ref<Button> button(Object& parent, std::string name, const ButtonOptions& options) {
  std::vector<Item> items;
  if (!options.icon.empty()) {
    items.push_back({.name = "icon", .picture = options.icon});
  }
  // With neither icon nor text an empty label is still made, which keeps the row from being empty.
  // An icon without text gets no "label" child.
  if (!options.text.empty() || items.empty()) {
    items.push_back({.name = "label", .text = options.text});
  }
  return pill(parent, std::move(name), items, options);
}

Ref<Button> priceButton(Object& parent, std::string name, int price, const ButtonOptions& options) {
  std::vector<Item> items;
  if (!options.text.empty()) {
    items.push_back({.name = "label", .text = options.text});
  }
  items.push_back({.name = "icon", .picture = options.icon.empty() ? "icon_coin" : options.icon});
  items.push_back({.name = "price", .text = std::to_string(price)});
  return pill(parent, std::move(name), items, options);
}

Ref<Button> roundButton(Object& parent, std::string name, const RoundButtonOptions& options) {
  Object& object = parent.addChild(std::move(name), options.at);
  const Vec2 size(options.size);
  sprite(object, "face", fmt::format("round_{}", lookOf(options.hue).name), {.size = size});
  sprite(object, "icon", options.icon, {.size = size * 0.66f, .at = {0, kFaceLift * size.y}});
  if (!options.caption.empty()) {
    // At size 64 the caption's centre lies at -38, below the disc, and it may be 96 wide. The
    // collider covers the disc only, so the caption is outside it.
    label(
        object, "caption", options.caption,
        {.style = kNumberText, .size = 16, .fit = {size.x * 1.5f, 0}, .at = {0, -size.y / 2 - 6}});
  }
  return clickable(object, size);
}

Ref<Button> wiggling(Ref<Button> round) {
  // The animator and the component that plays it share the button's own object. The same Ref is
  // returned, so the call can wrap the making of a button.
  round->object().add<Animator>("button");
  round->onClick(round->object().add<ButtonAnimationPlay>(),
                 &ButtonAnimationPlay::PlayButtonAnimation);
  return round;
}

Ref<Button> pictureButton(Object& parent, std::string name, std::string_view picture, Vec2 size,
                          Vec2 at) {
  const auto face = sprite(parent, std::move(name), picture, {.size = size, .at = at});
  return clickable(face->object(), size);
}

Toggle soundSwitch(Object& parent, std::string name, const SwitchOptions& options) {
  constexpr float kSwitchSize = 80;
  Object& group = parent.addChild(std::move(name), options.at);
  const RoundButtonOptions on{
      .icon = options.icon, .hue = Hue::Blue, .size = kSwitchSize, .caption = options.caption};
  // A copy, so the two differ in nothing but the icon. Both lie at the group's origin, which is
  // why one has to start hidden.
  RoundButtonOptions off = on;
  off.icon += "_off";
  const Toggle pair{roundButton(group, "on", on), roundButton(group, "off", off)};
  pair.off->object().hide();
  return pair;
}

}  // namespace quillby::widgets
