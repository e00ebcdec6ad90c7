/*
 * Lays text out in lines and draws it letter by letter from the glyph sheet. `draw` asks `layOut`
 * for a cached `Layout`, which decodes the UTF-8, breaks it into lines and shrinks the font until
 * the style's limits hold or the steps run out. Line widths are kept in font sizes, so they are
 * multiplied by the size wherever real lengths are needed. The drawing then picks a pixel size for
 * the glyphs and makes up to three passes over the same lines.
 */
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

// The leading one bits of a byte tell its role: none for ASCII, one for a continuation, more for a
// lead byte. C3 A9 gives 3 from the lead, then 3 << 6 | 0x29, which is E9. Malformed input is not
// rejected.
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
  // Runs one past the end to push the last line too. Empty text thus gives one empty line, and
  // `isTooBig` and `height` need at least one.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == '\n') {
      lines.push_back({text.substr(start, i - start), width});
    } else {
      if (text[i] == ' ') {
        atLastSpace = {text.substr(start, i - start), width};
      }
      width += glyphs.advance(text[i]);
      // A word with no space before it on its line runs past the limit.
      if (limit <= 0 || width <= limit || atLastSpace.letters.empty()) {
        continue;
      }
      lines.push_back(atLastSpace);
      // Goes back to the space, which the new start skips; the letters after it are measured
      // again.
      i = start + atLastSpace.letters.size();
    }
    start = i + 1;
    width = 0;
    atLastSpace = {};
  }
  return lines;
}

}  // namespace

/// What a layout depends on of its style.
struct Label::Measures {
  // Colours, outline, drop and alignment are left out: `draw` reads them each time, so changing
  // them keeps the layout.
  explicit Measures(const TextStyle& style)
      : size(style.size),
        wrapWidth(style.wrapWidth),
        fit(style.fit),
        lineSpacing(style.lineSpacing),
        smallest(style.smallest) {}
  bool operator==(const Measures&) const = default;

  float size;
  float wrapWidth;
  Vec2 fit;
  float lineSpacing;
  float smallest;
};

/// The lines of a text and the font size at which they fit their style's limits.
struct Label::Layout {
  Layout(std::string_view utf8, const TextStyle& style, Glyphs& glyphs)
      : text(utf8), measures(style), letters(decodeUtf8(utf8)), size(style.size) {
    ++layoutsMade;
    // Each step breaks the text anew, since smaller letters leave room for more on a line. After
    // 24 steps, at about 0.23 of the style's size, the lines are taken even if still too big.
    for (int step = 0;; ++step, size *= kShrinkStep) {
      lines = breakLines(letters, style.wrapWidth / size, glyphs);
      if (!isTooBig() || step == kMostShrinkSteps) {
        break;
      }
    }
    if (size < style.smallest && style.fit.x > 0) {
      size = style.smallest;
      lines = breakLines(letters, style.wrapWidth / size, glyphs);
      cutShort(glyphs);
    }
  }

  [[nodiscard]] bool isTooBig() const {
    const float width = std::ranges::max(lines, {}, &Line::width).width * size;
    return (measures.fit.x > 0 && width > measures.fit.x) ||
           (measures.fit.y > 0 && height(lines.size()) > measures.fit.y);
  }
  // Spacing counts between lines only: three lines of size 10 at spacing 1.2 take (2 * 1.2 + 1) *
  // 10 = 34.
  [[nodiscard]] float height(std::size_t lineCount) const {
    return (static_cast<float>(lineCount - 1) * measures.lineSpacing + 1) * size;
  }

  /// Keeps the lines that fit, each as wide as fits, and ends what is cut with dots.
  void cutShort(Glyphs& glyphs) {
    constexpr std::u32string_view kDots = U"...";
    const float room = measures.fit.x / size;
    const float dotsWidth = static_cast<float>(kDots.size()) * glyphs.advance(kDots[0]);
    std::size_t kept = lines.size();
    while (kept > 1 && measures.fit.y > 0 && height(kept) > measures.fit.y) {
      --kept;
    }
    std::u32string shown;
    for (std::size_t i = 0; i < kept; ++i) {
      const Line& line = lines[i];
      if (i > 0) {
        shown += '\n';
      }
      // When lines below were dropped, the last one kept gets dots even if it fits.
      if (line.width <= room && (i + 1 < kept || kept == lines.size())) {
        shown += line.letters;
        continue;
      }
      float width = dotsWidth;
      std::size_t kept = 0;
      while (kept < line.letters.size() && width + glyphs.advance(line.letters[kept]) <= room) {
        width += glyphs.advance(line.letters[kept++]);
      }
      while (kept > 0 && line.letters[kept - 1] == ' ') {
        --kept;
      }
      shown += line.letters.substr(0, kept);
      shown += kDots;
    }
    // The old lines look into the old letters, so both are replaced together. The breaks are
    // already in the text, hence no limit.
    letters = std::move(shown);
    lines = breakLines(letters, 0, glyphs);
  }

  std::string text;
  Measures measures;
  /// The lines look into these.
  std::u32string letters;
  std::vector<Line> lines;
  float size;
};

std::size_t Label::layoutsMade = 0;

Label::Label(std::string initial, TextStyle look) : text(std::move(initial)), style(look) {}
Label::~Label() = default;

const Label::Layout& Label::layOut(Glyphs& glyphs) const {
  if (!layout_ || layout_->text != text || layout_->measures != Measures(style)) {
    layout_ = std::make_unique<Layout>(text, style, glyphs);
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
  // Rounds the zoom to half powers of two: 1.3 is drawn at about 1.41, and so is 1.5.
  const float drawnScale = screen::density() * std::exp2(std::round(std::log2(zoom) * 2) / 2);
  const int pixels = std::clamp(static_cast<int>(std::lround(layout.size * drawnScale)),
                                kSmallestLetters, kLargestLetters);
  // Holds when one glyph pixel covers one screen pixel, unrotated; only then are the letters'
  // origins rounded to whole pixels. A size changed by the clamp fails the last test.
  const bool crisp = toScreen.xAxis.y == 0 && std::abs(toScreen.xAxis.x - drawnScale) < 0.002f &&
                     std::abs(layout.size * scale - static_cast<float>(pixels)) <= 0.5f;
  const float unitsPerPixel = crisp ? 1 / scale : layout.size / static_cast<float>(pixels);
  const float shrink = layout.size / style.size;
  const float pitch = layout.size * style.lineSpacing;
  const float alignment = static_cast<float>(style.align) / 2;

  const auto pass = [&](float outline, float drop, Color color) {
    const float blockHeight = pitch * static_cast<float>(layout.lines.size() - 1);
    // Centres the block, from the last baseline to the top of the first line's capitals, on the
    // object's origin.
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
