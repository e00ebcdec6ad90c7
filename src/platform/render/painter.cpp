#include "platform/render/painter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <ranges>

namespace quillby {
namespace {

using Quad = std::span<const Vertex, 4>;
using Point = glm::dvec2;

/// Two pixels, a channel to a lane: the blue, green, red and alpha of the first, then the second's,
/// in the order of their bytes in memory.
static_assert(std::endian::native == std::endian::little);
using Lanes = std::uint16_t __attribute__((vector_size(16)));
using LaneBytes = std::uint8_t __attribute__((vector_size(8)));

constexpr std::uint32_t kAlpha = 0xff000000;
constexpr std::uint64_t kBothAlphas = 0xff000000ff000000;
/// Positions in a texture, and colours that change across a shape, are kept in whole numbers of
/// this many parts of a pixel or a step.
constexpr int kFractionBits = 16;
constexpr double kWhole = 1 << kFractionBits;
/// Far beyond any texture or screen, and well within the numbers kept.
constexpr double kFarthest = 1 << 24;
/// How far the fourth corner of a parallelogram may lie from where the other three put it.
constexpr double kSlack = 1e-2;

enum class Mode {
  Blend,
  Add,
  /// Into a texture of its own, alpha and all.
  Replace,
};

Lanes lanesOf(std::uint64_t pair) {
  LaneBytes bytes;
  std::memcpy(&bytes, &pair, sizeof bytes);
  return __builtin_convertvector(bytes, Lanes);
}

Lanes lanesOf(std::uint32_t first, std::uint32_t second) {
  return lanesOf(first | std::uint64_t{second} << 32);
}

std::uint64_t pairOf(Lanes lanes) {
  const LaneBytes bytes = __builtin_convertvector(lanes, LaneBytes);
  std::uint64_t pair = 0;
  std::memcpy(&pair, &bytes, sizeof pair);
  return pair;
}

/// The lanes of the first pixel at `first`, those of the second at `second`.
Lanes spread(int first, int second) {
  const auto one = static_cast<std::uint16_t>(first);
  const auto two = static_cast<std::uint16_t>(second);
  return Lanes{one, one, one, one, two, two, two, two};
}

Lanes lanesOf(std::array<std::uint8_t, 4> color) {
  const auto [red, green, blue, alpha] = color;
  return Lanes{blue, green, red, alpha, blue, green, red, alpha};
}

/// A product of two channels over 255, rounded to the nearest.
Lanes over255(Lanes product) {
  product += 128;
  return (product + (product >> 8)) >> 8;
}

Lanes alphaOf(Lanes lanes) {
  return __builtin_shufflevector(lanes, lanes, 3, 3, 3, 3, 7, 7, 7, 7);
}

/// From `from` towards `to` by `share` 256ths.
Lanes mix(Lanes from, Lanes to, Lanes share) {
  return (from * (256 - share) + to * share + 128) >> 8;
}

/// Two pixels, tinted by `tint`, onto the two under them.
template <Mode kMode>
std::uint64_t onto(Lanes source, Lanes tint, std::uint64_t under) {
  if constexpr (kMode == Mode::Replace) {
    return pairOf(source);
  } else {
    const Lanes mine = over255(source * tint);
    const Lanes share = alphaOf(mine);
    const Lanes theirs = lanesOf(under);
    // What is drawn into stays opaque.
    if constexpr (kMode == Mode::Add) {
      const Lanes sum = theirs + over255(mine * share);
      return pairOf(__builtin_elementwise_min(sum, Lanes{} + 255)) | kBothAlphas;
    } else {
      return pairOf(over255(mine * share + theirs * (255 - share))) | kBothAlphas;
    }
  }
}

std::uint64_t load(const std::uint32_t* pixels, int count) {
  std::uint64_t pair = pixels[0];
  if (count == 2) {
    std::memcpy(&pair, pixels, sizeof pair);
  }
  return pair;
}

void store(std::uint32_t* pixels, std::uint64_t pair, int count) {
  if (count == 2) {
    std::memcpy(pixels, &pair, sizeof pair);
  } else {
    pixels[0] = static_cast<std::uint32_t>(pair);
  }
}

/// Copies a row unscaled. `kPlain` says that the tint is white and opaque.
template <Mode kMode, bool kPlain>
void copyRow(const std::uint32_t* from, std::uint32_t* to, int width, Lanes tint) {
  for (int x = 0; x < width; x += 2) {
    const int count = std::min(2, width - x);
    const std::uint64_t pair = load(from + x, count);
    // Most of a burst's square is clear.
    if ((pair & kBothAlphas) == 0) {
      continue;
    }
    if constexpr (kPlain && kMode == Mode::Blend) {
      if ((pair & kBothAlphas) == kBothAlphas || (count == 1 && (pair & kAlpha) == kAlpha)) {
        store(to + x, pair, count);
        continue;
      }
    }
    store(to + x, onto<kMode>(lanesOf(pair), tint, load(to + x, count)), count);
  }
}

/// A quantity that changes evenly over the screen: its value at the screen's top left corner, and
/// its change from one pixel to the next across and down.
struct Gradient {
  double at = 0;
  double across = 0;
  double down = 0;

  [[nodiscard]] double operator()(double x, double y) const { return at + across * x + down * y; }
};

/// What a shape is filled with.
struct Fill {
  const ConstPixelRows* texture = nullptr;
  /// The part of the texture that is read. A shape never shows its neighbours on an atlas page.
  PixelBox texels;
  /// Texture positions, in pixels of the texture.
  Gradient u;
  Gradient v;
  /// Red, green, blue and alpha, from 0 to 255, when they change across the shape.
  std::array<Gradient, 4> shades;
  /// The colour of a shape in one colour.
  Lanes tint{};
};

std::int64_t fixed(double value) {
  return std::llround(std::clamp(value, -kFarthest, kFarthest) * kWhole);
}

/// The four pixels of a texture around a point, and how far the point lies between them.
struct Footprint {
  std::uint32_t topLeft;
  std::uint32_t topRight;
  std::uint32_t bottomLeft;
  std::uint32_t bottomRight;
  int across;
  int down;

  [[nodiscard]] bool isClear() const {
    return ((topLeft | topRight | bottomLeft | bottomRight) & kAlpha) == 0;
  }
};

int shareOf(std::int64_t position) {
  return static_cast<int>((position >> (kFractionBits - 8)) & 255);
}

/// Reads the footprints of points that lie so far inside the part read that their neighbours do.
struct InsideSampler {
  const std::uint32_t* pixels;
  int pitch;

  /// `u` and `v` are half a pixel less than the point, so that a pixel's middle reads that pixel
  /// alone.
  [[nodiscard]] Footprint at(std::int64_t u, std::int64_t v) const {
    const std::uint32_t* top = pixels + (v >> kFractionBits) * pitch + (u >> kFractionBits);
    return {top[0], top[1], top[pitch], top[pitch + 1], shareOf(u), shareOf(v)};
  }
};

/// Reads the footprints of any points, each neighbour kept within the part read.
struct EdgeSampler {
  const ConstPixelRows* texture;
  PixelBox texels;

  [[nodiscard]] Footprint at(std::int64_t u, std::int64_t v) const {
    const auto whole = [](std::int64_t position, int low, int high) {
      return static_cast<int>(std::clamp<std::int64_t>(position >> kFractionBits, low, high));
    };
    const int x = whole(u, texels.left - 1, texels.right);
    const int y = whole(v, texels.top - 1, texels.bottom);
    const int left = std::clamp(x, texels.left, texels.right - 1);
    const int right = std::clamp(x + 1, texels.left, texels.right - 1);
    const std::uint32_t* top = texture->row(std::clamp(y, texels.top, texels.bottom - 1));
    const std::uint32_t* bottom = texture->row(std::clamp(y + 1, texels.top, texels.bottom - 1));
    return {top[left], top[right], bottom[left], bottom[right], shareOf(u), shareOf(v)};
  }
};

/// Two filtered pixels.
Lanes filtered(const Footprint& first, const Footprint& second) {
  const Lanes across = spread(first.across, second.across);
  const Lanes top =
      mix(lanesOf(first.topLeft, second.topLeft), lanesOf(first.topRight, second.topRight), across);
  const Lanes bottom = mix(lanesOf(first.bottomLeft, second.bottomLeft),
                           lanesOf(first.bottomRight, second.bottomRight), across);
  return mix(top, bottom, spread(first.down, second.down));
}

std::uint16_t channel(std::int64_t value) {
  return static_cast<std::uint16_t>(std::clamp<std::int64_t>(value >> kFractionBits, 0, 255));
}

/// The colours of a shaded shape along a row, from one pixel to the next.
struct Shades {
  std::array<std::int64_t, 4> at{};
  std::array<std::int64_t, 4> step{};

  /// The tints of the next two pixels, and a step past them.
  Lanes next() {
    const auto second = [&](std::size_t part) { return at.at(part) + step.at(part); };
    const Lanes tint{channel(at[2]),     channel(at[1]),     channel(at[0]),
                     channel(at[3]),     channel(second(2)), channel(second(1)),
                     channel(second(0)), channel(second(3))};
    skip();
    return tint;
  }
  void skip() { advance(2); }
  void advance(int pixels) {
    for (std::size_t part = 0; part < at.size(); ++part) {
      at.at(part) += pixels * step.at(part);
    }
  }
};

/// Narrows the pixels from `first` up to `end` of a row to those whose footprints lie inside the
/// part from `low` up to `high`, where a texture position starts at `from` and moves by `step`.
void narrowToInside(std::int64_t from, std::int64_t step, int low, int high, int& first, int& end) {
  const auto inside = [&](int pixel) {
    const std::int64_t whole = (from + step * pixel) >> kFractionBits;
    return whole >= low && whole + 1 < high;
  };
  if (step != 0) {
    // Worked out roughly, and then set right by the pixels themselves.
    const double lowPixel = (low * kWhole - static_cast<double>(from)) / static_cast<double>(step);
    const double highPixel =
        ((high - 1) * kWhole - static_cast<double>(from)) / static_cast<double>(step);
    const auto pixel = [](double value) {
      return static_cast<int>(std::clamp(std::floor(value), -kFarthest, kFarthest));
    };
    first = std::max(first, pixel(std::min(lowPixel, highPixel)) - 1);
    end = std::min(end, pixel(std::max(lowPixel, highPixel)) + 2);
  }
  while (first < end && !inside(first)) {
    ++first;
  }
  while (end > first && !inside(end - 1)) {
    --end;
  }
}

/// Fills the pixels from `left` up to `right` of a row, reading the texture at `u` and `v` and
/// moving by `uStep` and `vStep` from one pixel to the next.
template <Mode kMode, bool kShaded, class Sampler>
void fillFromTexture(std::uint32_t* row, int left, int right, const Sampler& sampler,
                     std::array<std::int64_t, 4> walk, Lanes tint, Shades shades) {
  auto [u, v, uStep, vStep] = walk;
  for (int at = left; at < right; at += 2) {
    const int count = std::min(2, right - at);
    const Footprint first = sampler.at(u, v);
    const Footprint second = count == 2 ? sampler.at(u + uStep, v + vStep) : first;
    u += 2 * uStep;
    v += 2 * vStep;
    if (kMode != Mode::Replace && first.isClear() && second.isClear()) {
      if constexpr (kShaded) {
        shades.skip();
      }
      continue;
    }
    if constexpr (kShaded) {
      tint = shades.next();
    }
    store(row + at, onto<kMode>(filtered(first, second), tint, load(row + at, count)), count);
  }
}

/// Fills the pixels from `left` up to `right` of row `y`.
template <Mode kMode, bool kTextured, bool kShaded>
void fillRow(std::uint32_t* row, int left, int right, int y, const Fill& fill) {
  const double x = left + 0.5;
  const double down = y + 0.5;
  Shades shades;
  if constexpr (kShaded) {
    for (std::size_t part = 0; part < shades.at.size(); ++part) {
      shades.at.at(part) = fixed(fill.shades.at(part)(x, down));
      shades.step.at(part) = fixed(fill.shades.at(part).across);
    }
  }
  if constexpr (kTextured) {
    const std::array<std::int64_t, 4> walk{fixed(fill.u(x, down) - 0.5),
                                           fixed(fill.v(x, down) - 0.5), fixed(fill.u.across),
                                           fixed(fill.v.across)};
    // Only the ends of a row read neighbours outside the part, which must be kept inside it.
    const PixelBox& texels = fill.texels;
    int first = 0;
    int end = right - left;
    narrowToInside(walk[0], walk[2], texels.left, texels.right, first, end);
    narrowToInside(walk[1], walk[3], texels.top, texels.bottom, first, end);
    const EdgeSampler edge{fill.texture, texels};
    const InsideSampler inside{fill.texture->pixels, fill.texture->pitch};
    if (first >= end) {
      fillFromTexture<kMode, kShaded>(row, left, right, edge, walk, fill.tint, shades);
      return;
    }
    const auto from = [&](int pixel) {
      Shades moved = shades;
      moved.advance(pixel);
      return std::pair(
          std::array{walk[0] + pixel * walk[2], walk[1] + pixel * walk[3], walk[2], walk[3]},
          moved);
    };
    fillFromTexture<kMode, kShaded>(row, left, left + first, edge, walk, fill.tint, shades);
    const auto [middle, middleShades] = from(first);
    fillFromTexture<kMode, kShaded>(row, left + first, left + end, inside, middle, fill.tint,
                                    middleShades);
    const auto [last, lastShades] = from(end);
    fillFromTexture<kMode, kShaded>(row, left + end, right, edge, last, fill.tint, lastShades);
    return;
  }
  if constexpr (!kShaded && kMode == Mode::Blend) {
    if (fill.tint[3] == 255) {
      const std::uint32_t pixel = static_cast<std::uint32_t>(pairOf(fill.tint)) | kAlpha;
      std::fill(row + left, row + right, pixel);
      return;
    }
  }
  Lanes tint = fill.tint;
  for (int at = left; at < right; at += 2) {
    const int count = std::min(2, right - at);
    if constexpr (kShaded) {
      tint = shades.next();
    }
    store(row + at, onto<kMode>(Lanes{} + 255, tint, load(row + at, count)), count);
  }
}

/// One side of a convex shape, which keeps the pixels of each row on one side of it. It is worked
/// out from its two ends in the same order in every shape that has it, so that two shapes that
/// share it divide the pixels along it exactly between them.
struct Edge {
  Point low;
  Point high;
  /// Whether the shape lies to the right of it, where it bounds the row from the left.
  bool bindsLeft = false;

  /// Where the row of pixels whose middles lie at `y` crosses it, as the first pixel on its right.
  [[nodiscard]] int crossing(double y) const {
    const double x = low.x + (y - low.y) * (high.x - low.x) / (high.y - low.y);
    return static_cast<int>(std::ceil(std::clamp(x, -kFarthest, kFarthest) - 0.5));
  }
};

/// Fills a convex shape of three or four corners, given in order round it.
template <Mode kMode, bool kTextured, bool kShaded>
void fillShape(const PixelRows& target, const PixelBox& clip, std::span<const Point> corners,
               const Fill& fill) {
  double area = 0;
  double top = corners[0].y;
  double bottom = corners[0].y;
  for (std::size_t corner = 0; corner < corners.size(); ++corner) {
    const Point& from = corners[corner];
    const Point& to = corners[(corner + 1) % corners.size()];
    area += from.x * to.y - to.x * from.y;
    top = std::min(top, from.y);
    bottom = std::max(bottom, from.y);
  }
  if (area == 0) {
    return;
  }
  std::array<Edge, 4> edges;
  std::size_t edgeCount = 0;
  for (std::size_t corner = 0; corner < corners.size(); ++corner) {
    Point from = corners[corner];
    Point to = corners[(corner + 1) % corners.size()];
    // A level edge bounds the rows, which the corners above and below do already.
    if (from.y == to.y) {
      continue;
    }
    const bool turned = to.y < from.y;
    if (turned) {
      std::swap(from, to);
    }
    // Going down the edge, the shape lies on the right when the corners go round one way.
    edges.at(edgeCount++) = {from, to, (area > 0) == turned};
  }
  const auto rowOf = [](double y) {
    return static_cast<int>(std::ceil(std::clamp(y, -kFarthest, kFarthest) - 0.5));
  };
  const int firstRow = std::max(clip.top, rowOf(top));
  const int endRow = std::min(clip.bottom, rowOf(bottom));
  for (int y = firstRow; y < endRow; ++y) {
    int left = clip.left;
    int right = clip.right;
    for (std::size_t index = 0; index < edgeCount; ++index) {
      const Edge& edge = edges.at(index);
      const int crossing = edge.crossing(y + 0.5);
      if (edge.bindsLeft) {
        left = std::max(left, crossing);
      } else {
        right = std::min(right, crossing);
      }
    }
    if (left < right) {
      fillRow<kMode, kTextured, kShaded>(target.row(y), left, right, y, fill);
    }
  }
}

template <Mode kMode>
void fillShape(const PixelRows& target, const PixelBox& clip, std::span<const Point> corners,
               const Fill& fill, bool shaded) {
  if (fill.texture != nullptr) {
    shaded ? fillShape<kMode, true, true>(target, clip, corners, fill)
           : fillShape<kMode, true, false>(target, clip, corners, fill);
  } else {
    shaded ? fillShape<kMode, false, true>(target, clip, corners, fill)
           : fillShape<kMode, false, false>(target, clip, corners, fill);
  }
}

/// Three corners of a shape, through which values given at them run evenly. Its determinant is 0
/// when they lie on a line.
struct Plane {
  Point first;
  Point toSecond;
  Point toThird;
  double determinant = 0;

  Plane(const Point& first, const Point& second, const Point& third)
      : first(first), toSecond(second - first), toThird(third - first) {
    determinant = toSecond.x * toThird.y - toSecond.y * toThird.x;
  }

  [[nodiscard]] Gradient through(double atFirst, double atSecond, double atThird) const {
    const double alongSecond = atSecond - atFirst;
    const double alongThird = atThird - atFirst;
    Gradient gradient;
    gradient.across = (alongSecond * toThird.y - alongThird * toSecond.y) / determinant;
    gradient.down = (alongThird * toSecond.x - alongSecond * toThird.x) / determinant;
    gradient.at = atFirst - gradient.across * first.x - gradient.down * first.y;
    return gradient;
  }
};

bool isParallelogram(const std::array<Point, 4>& corners) {
  const Point gap = corners[0] + corners[2] - corners[1] - corners[3];
  return std::abs(gap.x) <= kSlack && std::abs(gap.y) <= kSlack;
}

/// Every edge is level or upright.
bool isSquareOn(Quad quad) {
  const auto at = [&](std::size_t corner) { return quad[corner % 4].position; };
  const auto levelFirst = [&](std::size_t first) {
    return at(first).y == at(first + 1).y && at(first + 1).x == at(first + 2).x &&
           at(first + 2).y == at(first + 3).y && at(first + 3).x == at(first).x;
  };
  return levelFirst(0) || levelFirst(1);
}

bool isFinite(Quad quad) {
  return std::ranges::all_of(quad, [](const Vertex& corner) {
    return std::isfinite(corner.position.x) && std::isfinite(corner.position.y) &&
           std::isfinite(corner.uv.x) && std::isfinite(corner.uv.y);
  });
}

}  // namespace

PixelBox PixelBox::around(Vec2 topLeft, Vec2 bottomRight) {
  const auto whole = [](float value) {
    return static_cast<int>(std::lround(std::clamp<double>(value, -kFarthest, kFarthest)));
  };
  return {whole(topLeft.x), whole(topLeft.y), whole(bottomRight.x), whole(bottomRight.y)};
}

PixelBox PixelBox::within(const PixelBox& other) const {
  return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
          std::min(bottom, other.bottom)};
}

std::optional<UprightCopy> asUprightCopy(Quad quad, glm::ivec2 textureSize) {
  const bool upright =
      quad[0].position.y == quad[1].position.y && quad[1].position.x == quad[2].position.x &&
      quad[2].position.y == quad[3].position.y && quad[3].position.x == quad[0].position.x &&
      quad[0].position.x < quad[1].position.x && quad[3].position.y < quad[0].position.y;
  const bool unmirrored = quad[0].uv == Vec2(quad[3].uv.x, quad[1].uv.y) &&
                          quad[2].uv == Vec2(quad[1].uv.x, quad[3].uv.y) &&
                          quad[3].uv.x < quad[1].uv.x && quad[3].uv.y < quad[1].uv.y;
  const bool oneColor = std::ranges::all_of(
      quad, [&](const Vertex& corner) { return corner.color == quad[0].color; });
  if (!upright || !unmirrored || !oneColor || !isFinite(quad)) {
    return std::nullopt;
  }
  const Vec2 size(textureSize);
  UprightCopy copy{PixelBox::around(quad[3].uv * size, quad[1].uv * size),
                   PixelBox::around(quad[3].position, quad[1].position)};
  copy.from.right = std::max(copy.from.right, copy.from.left + 1);
  copy.from.bottom = std::max(copy.from.bottom, copy.from.top + 1);
  const bool inside = copy.from.within({0, 0, textureSize.x, textureSize.y}) == copy.from;
  if (!inside || copy.to.empty()) {
    return std::nullopt;
  }
  return copy;
}

Painter::Painter(PixelRows target)
    : target_(target), limit_{0, 0, target.size.x, target.size.y}, clip_(limit_) {}

void Painter::clipTo(const PixelBox& clip) {
  clip_ = clip.within(limit_);
}

void Painter::limitTo(const PixelBox& limit) {
  limit_ = limit.within({0, 0, target_.size.x, target_.size.y});
  clip_ = limit_;
}

void Painter::clear(std::uint32_t pixel) {
  for (int y = limit_.top; y < limit_.bottom; ++y) {
    std::fill(target_.row(y) + limit_.left, target_.row(y) + limit_.right, pixel | kAlpha);
  }
}

void Painter::copy(const ConstPixelRows& texture, const PixelBox& from, const PixelBox& to,
                   std::array<std::uint8_t, 4> color, bool additive) {
  const PixelBox shown = to.within(clip_);
  if (shown.empty() || color[3] == 0) {
    return;
  }
  const bool plain = std::ranges::all_of(color, [](std::uint8_t part) { return part == 255; });
  const Lanes tint = lanesOf(color);
  const int width = shown.right - shown.left;
  for (int y = shown.top; y < shown.bottom; ++y) {
    const std::uint32_t* source =
        texture.row(from.top + y - to.top) + from.left + shown.left - to.left;
    std::uint32_t* row = target_.row(y) + shown.left;
    if (additive) {
      copyRow<Mode::Add, false>(source, row, width, tint);
    } else if (plain) {
      copyRow<Mode::Blend, true>(source, row, width, tint);
    } else {
      copyRow<Mode::Blend, false>(source, row, width, tint);
    }
  }
}

void Painter::quad(Quad quad, const ConstPixelRows* texture, bool additive) {
  // Most quads lie wholly outside the part of the frame of any one painter.
  const auto [top, bottom] = std::ranges::minmax(
      quad | std::views::transform([](const Vertex& corner) { return corner.position.y; }));
  if (bottom <= clip_.top - 1 || top >= clip_.bottom + 1 || !isFinite(quad) ||
      (texture != nullptr && (texture->size.x < 1 || texture->size.y < 1))) {
    return;
  }
  const bool oneColor = std::ranges::all_of(
      quad, [&](const Vertex& corner) { return corner.color == quad[0].color; });
  if (oneColor && quad[0].color[3] == 0) {
    return;
  }
  const Vec2 size = texture != nullptr ? Vec2(texture->size) : Vec2(1);
  std::array<Point, 4> corners{};
  std::array<Point, 4> texels{};
  if (const auto upright = texture != nullptr ? asUprightCopy(quad, texture->size) : std::nullopt) {
    const auto [from, to] = *upright;
    if (from.size() == to.size()) {
      copy(*texture, from, to, quad[0].color, additive);
      return;
    }
    corners = {Point(to.left, to.bottom), Point(to.right, to.bottom), Point(to.right, to.top),
               Point(to.left, to.top)};
    texels = {Point(from.left, from.bottom), Point(from.right, from.bottom),
              Point(from.right, from.top), Point(from.left, from.top)};
  } else {
    // Rounded to whole pixels, the edges of square pieces meet whatever their sizes.
    const bool squareOn = isSquareOn(quad);
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
      corners.at(corner) = quad[corner].position;
      if (squareOn) {
        corners.at(corner) = glm::round(corners.at(corner));
      }
      texels.at(corner) = Point(quad[corner].uv) * Point(size);
    }
  }

  Fill fill{.texture = texture, .tint = lanesOf(quad[0].color)};
  if (texture != nullptr) {
    Point low = texels[0];
    Point high = texels[0];
    for (const Point& texel : texels) {
      low = glm::min(low, texel);
      high = glm::max(high, texel);
    }
    // A part's edges that lie a hair inside a pixel leave that pixel out.
    constexpr double kHair = 1e-3;
    const auto whole = [](double value) {
      return static_cast<int>(std::clamp(value, -kFarthest, kFarthest));
    };
    fill.texels.left = std::clamp(whole(std::floor(low.x + kHair)), 0, texture->size.x - 1);
    fill.texels.top = std::clamp(whole(std::floor(low.y + kHair)), 0, texture->size.y - 1);
    fill.texels.right =
        std::clamp(whole(std::ceil(high.x - kHair)), fill.texels.left + 1, texture->size.x);
    fill.texels.bottom =
        std::clamp(whole(std::ceil(high.y - kHair)), fill.texels.top + 1, texture->size.y);
  }
  const auto paint = [&](std::span<const Point> shape, const Plane& plane,
                         std::array<std::size_t, 3> at, bool shaded) {
    if (plane.determinant == 0) {
      return;
    }
    if (texture != nullptr) {
      fill.u = plane.through(texels.at(at[0]).x, texels.at(at[1]).x, texels.at(at[2]).x);
      fill.v = plane.through(texels.at(at[0]).y, texels.at(at[1]).y, texels.at(at[2]).y);
    }
    if (shaded) {
      for (std::size_t part = 0; part < fill.shades.size(); ++part) {
        fill.shades.at(part) = plane.through(quad[at[0]].color.at(part), quad[at[1]].color.at(part),
                                             quad[at[2]].color.at(part));
      }
    }
    if (additive) {
      fillShape<Mode::Add>(target_, clip_, shape, fill, shaded);
    } else {
      fillShape<Mode::Blend>(target_, clip_, shape, fill, shaded);
    }
  };
  if (oneColor && isParallelogram(corners) && isParallelogram(texels)) {
    paint(corners, Plane(corners[0], corners[1], corners[3]), {0, 1, 3}, false);
    return;
  }
  // Anything else is drawn as two triangles, through which its texture and colours run evenly.
  const std::array<Point, 3> first{corners[0], corners[1], corners[2]};
  const std::array<Point, 3> second{corners[0], corners[2], corners[3]};
  paint(first, Plane(first[0], first[1], first[2]), {0, 1, 2}, !oneColor);
  paint(second, Plane(second[0], second[1], second[2]), {0, 2, 3}, !oneColor);
}

void Painter::resample(const ConstPixelRows& texture, const PixelBox& from,
                       const PixelRows& target) {
  const PixelBox whole{0, 0, target.size.x, target.size.y};
  const Fill fill{.texture = &texture,
                  .texels = from,
                  .u = {.at = static_cast<double>(from.left),
                        .across = static_cast<double>(from.right - from.left) / whole.right},
                  .v = {.at = static_cast<double>(from.top),
                        .down = static_cast<double>(from.bottom - from.top) / whole.bottom}};
  const std::array<Point, 4> corners{Point(0, whole.bottom), Point(whole.right, whole.bottom),
                                     Point(whole.right, 0), Point(0, 0)};
  fillShape<Mode::Replace, true, false>(target, whole, corners, fill);
}

}  // namespace quillby
