#pragma once

#include "scenes/kit/style.h"

namespace quillby::widgets {

struct CounterOptions {
  std::string icon = "icon_coin";
  std::string text = "0";
  float width = 120;
  float height = 36;
  Vec2 at{0};
};

/// A number on a dark pill, with a picture over its left end. The children are "pill", "icon" and
/// "label".
Ref<Label> counter(Object& parent, std::string name, const CounterOptions& options);

struct BadgeOptions {
  std::string text = "!";
  float size = 30;
  Vec2 at{0};
};

/// A small pink disc for the corner of a button. The label is on the disc's own object, so hiding
/// that hides both.
Ref<Label> badge(Object& parent, std::string name, const BadgeOptions& options);

struct ProgressBarOptions {
  std::string fill = "bar_fill";
  float width = 240;
  float height = 24;
  float value = 0;
  Vec2 at{0};
};

/// A wooden groove with the children "back" and "fill".
Ref<Slider> progressBar(Object& parent, std::string name, const ProgressBarOptions& options);

}  // namespace quillby::widgets
