#pragma once

#include "scenes/kit/style.h"

namespace quillby::widgets {

/// Makes any object a button that can be hit within `size`.
Ref<Button> clickable(Object& object, Vec2 size);

struct ButtonOptions {
  std::string text;
  /// A picture before the text.
  std::string icon;
  Hue hue = Hue::Green;
  float width = 200;
  float height = 64;
  Vec2 at{0};
};

/// A glossy pill with the children "face", "label" and, if it has one, "icon".
Ref<Button> button(Object& parent, std::string name, const ButtonOptions& options);

/// A button with a coin and a price, after its text if it has one. The price is its child "price".
Ref<Button> priceButton(Object& parent, std::string name, int price, const ButtonOptions& options);

struct RoundButtonOptions {
  std::string icon;
  Hue hue = Hue::Green;
  float size = 64;
  /// A word or two under the button.
  std::string caption;
  Vec2 at{0};
};

/// A disc with the children "face", "icon" and, if it has one, "caption".
Ref<Button> roundButton(Object& parent, std::string name, const RoundButtonOptions& options);

/// Lets a round button shake its icon when it is clicked.
Ref<Button> wiggling(Ref<Button> round);

/// A picture that is a button.
Ref<Button> pictureButton(Object& parent, std::string name, std::string_view picture, Vec2 size,
                          Vec2 at);

/// Two round buttons in one place, of which behaviour shows one: `on` is shown at first.
struct Toggle {
  Ref<Button> on;
  Ref<Button> off;
};

struct SwitchOptions {
  std::string icon;
  std::string caption;
  Vec2 at{0};
};

/// The switch of the music or of the sounds, which looks the same in every panel and on the title:
/// a blue disc with its icon, crossed out while it is off, over its caption. The buttons are the
/// children "on" and "off"; the latter has the icon whose name ends in "_off".
Toggle soundSwitch(Object& parent, std::string name, const SwitchOptions& options);

}  // namespace quillby::widgets
