#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/render/canvas.h"

namespace quillby {

class Glyphs;

enum class Align { Left, Centre, Right };

/// How lettering looks. Lengths are the object's units.
struct TextStyle {
  float size = 24;
  Color color{};
  float outline = 0;
  Color outlineColor = rgb(0x6b3410);
  /// How far the outline is repeated below the text, which makes it stand up.
  float drop = 0;
  Align align = Align::Centre;
  /// Lines break at spaces to stay within this width; 0 never breaks them.
  float wrapWidth = 0;
  /// The text shrinks to stay within this size; 0 leaves that side free.
  Vec2 fit{0};
  float lineSpacing = 1.2f;
};

/// Text in the interface or in the world, centred on its object from top to bottom.
class Label : public Drawable {
 public:
  explicit Label(std::string initial = {}, TextStyle look = {})
      : text(std::move(initial)), style(look) {}

  void setNumber(long long number) { text = std::to_string(number); }
  /// Shows the text of a localisation term.
  void setTerm(std::string_view name);
  [[nodiscard]] const std::string& term() const { return term_; }

  std::string text;
  TextStyle style;

  void draw(Canvas& canvas) const override;

 private:
  struct Layout;

  /// The layout of the text and style last drawn, which stands while neither changes.
  const Layout& layOut(Glyphs& glyphs) const;

  std::string term_;
  mutable std::shared_ptr<const Layout> layout_;
};

}  // namespace quillby
