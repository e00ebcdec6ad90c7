#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace quillby {

/// A picture in memory: rows from the top, four bytes a pixel (red, green, blue, alpha).
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

/// One baked picture. Rectangles are design pixels from its anchor.
struct Picture {
  std::string name;
  int page = 0;
  /// Its place on the page, from 0 to 1, with `min` at the top left.
  Rect uv;
  /// What is left of the frame once the clear border is trimmed.
  Rect box;
  Rect frame;
  /// Left, top, right and bottom borders that keep their size.
  std::array<float, 4> slice{};
};

struct RigPart {
  std::string name;
  std::string parent;
  std::string sprite;
  Vec2 pivot{0};
  bool hidden = false;
};

/// The index of the baked art.
namespace art {

/// Null if there is none of that name.
const Picture* find(std::string_view name);
/// As `find`, but a missing picture is logged as a failure.
const Picture* require(std::string_view name);
/// The pictures whose names begin with `prefix`, in counting order.
std::vector<const Picture*> withPrefix(std::string_view prefix);
/// The parts of a character, back to front. A missing rig is logged as a failure.
const std::vector<RigPart>& rig(std::string_view name);
const std::string& pageFile(int page);
int pageCount();

}  // namespace art
}  // namespace quillby
