#pragma once

#include "scenes/kit/style.h"

namespace quillby::widgets {

struct SpriteOptions {
  /// A sliced picture fills this size; any other is made as large as fits in it.
  std::optional<Vec2> size;
  float scale = 1;
  Color color;
  Vec2 at{0};
};

Ref<Sprite> sprite(Object& parent, std::string name, std::string_view picture,
                   const SpriteOptions& options = {});

struct LabelOptions {
  TextStyle style = kBodyText;
  /// In place of the style's size; the outline grows with it.
  std::optional<float> size;
  std::optional<Color> color;
  std::optional<Color> outlineColor;
  /// `at` is the left or right end of text that is aligned so.
  Align align = Align::Centre;
  /// The width at which lines break.
  float wrap = 0;
  /// The width and height within which the text shrinks; 0 leaves that side free.
  Vec2 fit{0};
  /// The size below which the text is cut short rather than shrunk; 0 shrinks it.
  float smallest = 0;
  Vec2 at{0};
};

Ref<Label> label(Object& parent, std::string name, std::string text,
                 const LabelOptions& options = {});
/// A label that shows a term of Assets/Resources/Texts.
Ref<Label> localisedLabel(Object& parent, std::string name, std::string_view term,
                          const LabelOptions& options = {});

struct CharacterOptions {
  std::string rig;
  /// The file of Assets/Motion; the one named like the rig when empty.
  std::string motion;
  float scale = 1;
  Vec2 at{0};
};

/// A drawn character in its parts, with the animator that moves them.
Ref<Animator> character(Object& parent, std::string name, const CharacterOptions& options);

}  // namespace quillby::widgets
