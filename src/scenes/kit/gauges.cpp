/*
 * Builds counters, badges and progress bars from pictures stretched in drawn units and then scaled
 * to the height asked for. Each returns the component that shows the value, so the caller can
 * change it later.
 */
#include "scenes/kit/gauges.h"

#include "scenes/kit/basics.h"

namespace quillby::widgets {
namespace {

// The heights at which the pictures are drawn.
constexpr float kPillHeight = 32;
constexpr float kBarHeight = 24;
constexpr float kBarRim = 4;

}  // namespace

Ref<Label> counter(Object& parent, std::string name, const CounterOptions& options) {
  Object& object = parent.addChild(std::move(name), options.at);
  const float height = options.height;
  const float scale = height / kPillHeight;
  sprite(object, "pill", "pill",
         {.size = Vec2(options.width / scale, kPillHeight), .scale = scale});
  // Hangs over the pill's left end: at 120 by 36 the icon is 48.6 wide and centred at -49.2, so it
  // reaches -73.5 where the pill ends at -60.
  sprite(object, "icon", options.icon,
         {.size = Vec2(height * 1.35f), .at = {(height * 0.6f - options.width) / 2, 0}});
  return label(object, "label", options.text,
               {.style = kNumberText,
                .size = height * 0.6f,
                .fit = {options.width - height * 1.3f, 0},
                .at = {height * 0.35f, 0}});
}

Ref<Label> badge(Object& parent, std::string name, const BadgeOptions& options) {
  Object& object = parent.addChild(std::move(name), options.at);
  object.add<Sprite>("badge", Vec2(options.size));
  return object.add<Label>(options.text, TextStyle{.size = options.size * 0.56f,
                                                   .outline = options.size * 0.05f,
                                                   .outlineColor = rgb(0x7d0a3c),
                                                   .fit = {options.size * 0.72f, 0}});
}

Ref<Slider> progressBar(Object& parent, std::string name, const ProgressBarOptions& options) {
  Object& object = parent.addChild(std::move(name), options.at);
  const float scale = options.height / kBarHeight;
  const Vec2 size{options.width / scale, kBarHeight};
  sprite(object, "back", "bar_back", {.size = size, .scale = scale});
  // The rim comes off both sides before scaling, so a bar of 240 by 24 has a fill of 232 by 16.
  const auto fill =
      sprite(object, "fill", options.fill, {.size = size - 2 * kBarRim, .scale = scale});
  auto& slider = object.add<Slider>();
  slider.foreground = fill;
  // Has to follow the foreground: without one, setValue stores the value but leaves the picture as
  // it was.
  slider.setValue(options.value);
  return slider;
}

}  // namespace quillby::widgets
