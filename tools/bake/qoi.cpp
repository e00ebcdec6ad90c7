/*
 * Encodes the pixels in one pass, each as part of a run, a slot in a table of recent colours, a
 * difference from the previous pixel or a full colour. A decoder rebuilds the same table and
 * previous pixel as it reads, so the order of the updates here is part of the format.
 */
#include "bake/qoi.h"

#include <array>
#include <initializer_list>

namespace bake {
namespace {

constexpr int kTagRecent = 0x00;
constexpr int kTagSmallStep = 0x40;
constexpr int kTagGreenStep = 0x80;
constexpr int kTagRun = 0xc0;
constexpr int kTagRgb = 0xfe;
constexpr int kTagRgba = 0xff;
constexpr int kLongestRun = 62;
constexpr int kRecentColours = 64;
constexpr int kChannels = 4;
constexpr int kSrgb = 0;

void put(std::string& out, std::initializer_list<int> bytes) {
  for (const int byte : bytes) {
    // The cast keeps the low eight bits, so callers can pass shifted values unmasked: a width of
    // 300 goes out as 0, 0, 1, 44.
    out.push_back(static_cast<char>(byte));
  }
}

/// The difference of two channels, wrapped into -128 to 127.
int step(int from, int to) {
  // From 250 to 5 gives 11, since a decoder's addition wraps round in the same way.
  return ((to - from + 128) & 0xff) - 128;
}

bool within(int value, int reach) {
  return value >= -reach && value < reach;
}

void putChange(std::string& out, Pixel from, Pixel to) {
  const int red = step(from.r, to.r);
  const int green = step(from.g, to.g);
  const int blue = step(from.b, to.b);
  if (from.a != to.a) {
    put(out, {kTagRgba, to.r, to.g, to.b, to.a});
  } else if (within(red, 2) && within(green, 2) && within(blue, 2)) {
    put(out, {kTagSmallStep | (red + 2) << 4 | (green + 2) << 2 | (blue + 2)});
  } else if (within(green, 32) && within(red - green, 8) && within(blue - green, 8)) {
    // Red and blue are stored relative to green: steps of 12, 10 and 9 become 0xaa, 0xa7.
    put(out, {kTagGreenStep | (green + 32), (red - green + 8) << 4 | (blue - green + 8)});
  } else {
    put(out, {kTagRgb, to.r, to.g, to.b});
  }
}

}  // namespace

std::string encodeQoi(const Image& image) {
  std::string out = "qoif";
  for (const int side : {image.width, image.height}) {
    put(out, {side >> 24, side >> 16, side >> 8, side});
  }
  put(out, {kChannels, kSrgb});

  std::array<Pixel, kRecentColours> recent{};
  Pixel previous{.a = 255};
  int run = 0;
  const auto endRun = [&] {
    if (run > 0) {
      put(out, {kTagRun | (run - 1)});
      run = 0;
    }
  };
  for (const Pixel pixel : image.pixels) {
    if (pixel == previous) {
      // A run of 63 would be written as 0xfe, which is already `kTagRgb`.
      if (++run == kLongestRun) {
        endRun();
      }
      continue;
    }
    endRun();
    const int slot = (pixel.r * 3 + pixel.g * 5 + pixel.b * 7 + pixel.a * 11) % kRecentColours;
    if (recent[slot] == pixel) {
      put(out, {kTagRecent | slot});
    } else {
      recent[slot] = pixel;
      putChange(out, previous, pixel);
    }
    previous = pixel;
  }
  endRun();
  put(out, {0, 0, 0, 0, 0, 0, 0, 1});
  return out;
}

}  // namespace bake
