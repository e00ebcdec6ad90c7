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
  /// The text shrinks to fit no further than this size, and what is still too wide, or too many
  /// lines, is cut short with dots; 0 lets it shrink. It needs a `fit` width.
  float smallest = 0;
};

/// Text in the interface or in the world, centred on its object from top to bottom.
class Label : public Drawable {
 public:
  explicit Label(std::string initial = {}, TextStyle look = {});
  ~Label() override;

  void setNumber(long long number) { text = std::to_string(number); }
  /// Shows the text of a localisation term.
  void setTerm(std::string_view name);
  [[nodiscard]] const std::string& term() const { return term_; }

  std::string text;
  TextStyle style;

  void draw(Canvas& canvas) const override;

  /// The layouts made by every label in this run: one whenever a label's text or measures change.
  static std::size_t layoutsMade;

 private:
  struct Measures;
  struct Layout;

  /// The layout of the text and style last drawn, which stands while neither changes.
  const Layout& layOut(Glyphs& glyphs) const;

  std::string term_;
  mutable std::unique_ptr<Layout> layout_;
};

}  // namespace quillby
