#include "platform/ui/label.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/device/screen.h"
#include "platform/render/glyphs.h"
#include "platform/storage/resources.h"

namespace quillby {
namespace {

constexpr int kSmallestLetters = 6;
constexpr int kLargestLetters = 220;
constexpr float kShrinkStep = 0.94f;
constexpr int kMostShrinkSteps = 24;

struct Line {
  std::u32string_view letters;
  /// In font sizes.
  float width = 0;
};

std::u32string decodeUtf8(std::string_view text) {
  std::u32string letters;
  for (const unsigned char byte : text) {
    const int ones = std::countl_one(byte);
    if (ones == 1 && !letters.empty()) {
      letters.back() = letters.back() << 6 | (byte & 0x3f);
    } else {
      letters.push_back(byte & (0x7f >> ones));
    }
  }
  return letters;
}

/// Breaks the text at line ends and, where a line would pass `limit` font sizes, at spaces.
std::vector<Line> breakLines(std::u32string_view text, float limit, Glyphs& glyphs) {
  std::vector<Line> lines;
  std::size_t start = 0;
  float width = 0;
  Line atLastSpace;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == '\n') {
      lines.push_back({text.substr(start, i - start), width});
    } else {
      if (text[i] == ' ') {
        atLastSpace = {text.substr(start, i - start), width};
      }
      width += glyphs.advance(text[i]);
      if (limit <= 0 || width <= limit || atLastSpace.letters.empty()) {
        continue;
      }
      lines.push_back(atLastSpace);
      i = start + atLastSpace.letters.size();
    }
    start = i + 1;
    width = 0;
    atLastSpace = {};
  }
  return lines;
}

}  // namespace

/// The lines of a text and the font size at which they fit their style's limits.
struct Label::Layout {
  Layout(std::string_view utf8, const TextStyle& look, Glyphs& glyphs)
      : text(utf8), style(look), letters(decodeUtf8(utf8)), size(look.size) {
    for (int step = 0;; ++step, size *= kShrinkStep) {
      lines = breakLines(letters, style.wrapWidth / size, glyphs);
      const float width = std::ranges::max(lines, {}, &Line::width).width * size;
      const float height = (static_cast<float>(lines.size() - 1) * style.lineSpacing + 1) * size;
      const bool tooBig =
          (style.fit.x > 0 && width > style.fit.x) || (style.fit.y > 0 && height > style.fit.y);
      if (!tooBig || step == kMostShrinkSteps) {
        return;
      }
    }
  }
  Layout(const Layout&) = delete;
  Layout& operator=(const Layout&) = delete;

  /// What the layout was made for; only the style's measures matter to it.
  [[nodiscard]] bool isFor(std::string_view utf8, const TextStyle& look) const {
    return utf8 == text && look.size == style.size && look.wrapWidth == style.wrapWidth &&
           look.fit == style.fit && look.lineSpacing == style.lineSpacing;
  }

  std::string text;
  TextStyle style;
  /// The lines look into these.
  std::u32string letters;
  std::vector<Line> lines;
  float size;
};

const Label::Layout& Label::layOut(Glyphs& glyphs) const {
  if (!layout_ || !layout_->isFor(text, style)) {
    layout_ = std::make_shared<const Layout>(text, style, glyphs);
  }
  return *layout_;
}

void Label::setTerm(std::string_view name) {
  term_ = name;
  text = resources::localise(name);
}

void Label::draw(Canvas& canvas) const {
  const Affine toScreen = canvas.transform;
  const float scale = glm::length(toScreen.yAxis);
  if (text.empty() || scale <= 0) {
    return;
  }
  Glyphs& glyphs = canvas.glyphs();
  const Layout& layout = layOut(glyphs);

  // Letters are drawn for a few fixed scales, so that a growing label does not fill the sheet.
  const float zoom = scale / screen::density();
  const float drawnScale = screen::density() * std::exp2(std::round(std::log2(zoom) * 2) / 2);
  const int pixels = std::clamp(static_cast<int>(std::lround(layout.size * drawnScale)),
                                kSmallestLetters, kLargestLetters);
  const bool crisp = toScreen.xAxis.y == 0 && std::abs(toScreen.xAxis.x - drawnScale) < 0.002f &&
                     std::abs(layout.size * scale - static_cast<float>(pixels)) <= 0.5f;
  const float unitsPerPixel = crisp ? 1 / scale : layout.size / static_cast<float>(pixels);
  const float shrink = layout.size / style.size;
  const float pitch = layout.size * style.lineSpacing;
  const float alignment = static_cast<float>(style.align) / 2;

  const auto pass = [&](float outline, float drop, Color color) {
    const float blockHeight = pitch * static_cast<float>(layout.lines.size() - 1);
    Vec2 pen{0, (blockHeight - Glyphs::kCapHeight * layout.size) / 2 - drop * shrink};
    for (const Line& line : layout.lines) {
      pen.x = -line.width * layout.size * alignment;
      for (const char32_t letter : line.letters) {
        if (letter != ' ') {
          const auto& glyph = glyphs.get(letter, pixels, outline * shrink / unitsPerPixel);
          canvas.transform = toScreen * Affine::of(pen, 0, Vec2{unitsPerPixel});
          if (crisp) {
            canvas.transform.origin = glm::round(canvas.transform.origin);
          }
          canvas.quad({TextureKey::kGlyphs}, glyph.box, glyph.uv, color);
        }
        pen.x += glyphs.advance(letter) * layout.size;
      }
      pen.y -= pitch;
    }
  };
  if (style.drop > 0) {
    pass(style.outline, style.drop, style.outlineColor);
  }
  if (style.outline > 0) {
    pass(style.outline, 0, style.outlineColor);
  }
  pass(0, 0, style.color);
}

}  // namespace quillby
