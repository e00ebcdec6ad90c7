/*
 * Adds a child to a parent, gives it a sprite, a label or an animated rig as its options say, and
 * hands back the component. Labels go through styleOf, which lays the options over a base style.
 */
#include "scenes/kit/basics.h"

namespace quillby::widgets {
namespace {

TextStyle styleOf(const LabelOptions& options) {
  TextStyle style = options.style;
  // Size, outline and drop share one factor, which keeps their proportions: a style of size 24
  // with outline 3, asked for at 36, grows by 1.5 to outline 4.5. The style's own size must not be
  // 0.
  const float growth = options.size.value_or(style.size) / style.size;
  style.size *= growth;
  style.outline *= growth;
  style.drop *= growth;
  style.color = options.color.value_or(style.color);
  style.outlineColor = options.outlineColor.value_or(style.outlineColor);
  // From here on the options replace the style's values even when left at their defaults.
  style.align = options.align;
  style.wrapWidth = options.wrap;
  style.fit = options.fit;
  style.smallest = options.smallest;
  return style;
}

}  // namespace

Ref<Sprite> sprite(Object& parent, std::string name, std::string_view picture,
                   const SpriteOptions& options) {
  Object& object = parent.addChild(std::move(name), options.at).setScale(options.scale);
  auto& shown = object.add<Sprite>(picture);
  shown.size = options.size;
  shown.color = options.color;
  return shown;
}

Ref<Label> label(Object& parent, std::string name, std::string text, const LabelOptions& options) {
  return parent.addChild(std::move(name), options.at).add<Label>(std::move(text), styleOf(options));
}

Ref<Label> localisedLabel(Object& parent, std::string name, std::string_view term,
                          const LabelOptions& options) {
  const auto shown = label(parent, std::move(name), "", options);
  shown->setTerm(term);
  return shown;
}

Ref<Animator> character(Object& parent, std::string name, const CharacterOptions& options) {
  Object& object = parent.addChild(std::move(name), options.at).setScale(options.scale);
  buildRig(object, options.rig);
  return object.add<Animator>(options.motion.empty() ? options.rig : options.motion);
}

}  // namespace quillby::widgets
