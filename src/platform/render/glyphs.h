#pragma once

#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include "platform/render/art.h"

namespace quillby {

/// The letters in use, each drawn at the size at which it is shown, on one sheet.
class Glyphs {
 public:
  struct Glyph {
    /// Pixels from the pen's place on the baseline, y up.
    Rect box;
    Rect uv;
  };

  /// The height of a capital letter, as a share of the font size.
  static constexpr float kCapHeight = 0.73f;

  Glyphs();
  ~Glyphs();

  /// How far a letter moves the pen, as a share of the font size.
  float advance(char32_t letter);
  /// The letter's shape, grown by `outline` pixels all round.
  const Glyph& get(char32_t letter, int pixelSize, float outline);

  [[nodiscard]] const Image& sheet() const { return sheet_; }
  /// The rows of the sheet that have changed since the last call, as first and end.
  std::optional<std::pair<int, int>> takeChangedRows();
  /// Empties the sheet if it has run full, and tells whether it did; the frame must then be redone.
  bool makeRoom();

 private:
  struct Font;
  struct Mask;

  /// The sheet's side for the screen's density.
  static int sheetSide();
  Mask rasterise(char32_t letter, int pixelSize);
  Glyph put(const Mask& mask);
  void clear(int side);

  std::unique_ptr<Font> font_;
  std::map<char32_t, float> advances_;
  std::map<std::tuple<char32_t, int, int>, Glyph> glyphs_;
  Image sheet_;
  glm::ivec2 pen_{0};
  int rowHeight_ = 0;
  std::optional<std::pair<int, int>> changedRows_;
  bool full_ = false;
};

}  // namespace quillby
