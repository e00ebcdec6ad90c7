/*
 * Turns PNG and JPEG bytes into RGBA pixels, writes pixels out as JPEG, and shrinks pictures by
 * averaging. Decoding first reads the sides from the header, and hands the bytes to SDL_image only
 * when they are within bounds. The functions share no state, and failure shows as a null pointer
 * or an empty string.
 */
#include "platform/render/image_codec.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/render/surface.h"

namespace quillby {
namespace {

// The length is given because the text holds zero bytes, at which a plain C string would end.
// After these 16 bytes come the width and then the height, four bytes each.
constexpr std::string_view kPngStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
constexpr std::string_view kJpegStart = "\xff\xd8";
constexpr int kJpegQuality = 90;
constexpr std::size_t kJpegHeaderRoom = 4096;

/// A big-endian number; 0 past the end.
std::uint32_t numberAt(std::string_view bytes, std::size_t at, std::size_t length) {
  std::uint32_t number = 0;
  for (std::size_t i = 0; i < length && at + length <= bytes.size(); ++i) {
    number = number << 8 | static_cast<unsigned char>(bytes[at + i]);
  }
  return number;
}

/// The longest side that the file's header declares; 0 if it declares none.
std::uint32_t declaredSide(std::string_view bytes) {
  if (bytes.starts_with(kPngStart)) {
    return std::max(numberAt(bytes, kPngStart.size(), 4), numberAt(bytes, kPngStart.size() + 4, 4));
  }
  if (!bytes.starts_with(kJpegStart)) {
    return 0;
  }
  // A segment's length counts its own two bytes but not the marker's, so a segment at 2 with
  // length 16 leads to 20. Past the end the marker reads as 0, which is neither table nor note and
  // ends the walk.
  for (std::size_t at = kJpegStart.size();; at += 2 + numberAt(bytes, at + 2, 2)) {
    const std::uint32_t marker = numberAt(bytes, at, 2);
    const bool isFrame = marker >= 0xffc0 && marker <= 0xffc2;
    if (isFrame) {
      return std::max(numberAt(bytes, at + 5, 2), numberAt(bytes, at + 7, 2));
    }
    // Only tables and notes are passed over, so the decoder cannot meet a frame that we did not.
    const bool isTable = marker == 0xffc4 || marker == 0xffdb || marker == 0xffdd;
    const bool isNote = (marker >= 0xffe0 && marker <= 0xffef) || marker == 0xfffe;
    if (!isTable && !isNote) {
      return 0;
    }
  }
}

}  // namespace

std::shared_ptr<const Image> decodeImage(std::string_view bytes) {
  // Asked before decoding, because a tiny file can unpack to gigabytes.
  const std::uint32_t side = declaredSide(bytes);
  if (side == 0 || side > kLongestImageSide) {
    return nullptr;
  }
  const Surface loaded(
      IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
  const Surface plain(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0)
                             : nullptr);
  if (!plain) {
    return nullptr;
  }
  const auto* first = static_cast<const std::uint8_t*>(plain->pixels);
  const auto* last = first + static_cast<std::ptrdiff_t>(plain->pitch) * plain->h;
  return std::make_shared<Image>(Image{plain->w, plain->h, {first, last}});
}

std::string encodeJpeg(const Image& image) {
  const Surface source = surfaceOf(image);
  const Surface flat(
      SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 24, SDL_PIXELFORMAT_RGB24));
  if (!source || !flat) {
    return {};
  }
  // The white must be down before the blit, which lays the picture over it by alpha.
  SDL_FillRect(flat.get(), nullptr, SDL_MapRGB(flat->format, 255, 255, 255));
  SDL_BlitSurface(source.get(), nullptr, flat.get(), nullptr);

  std::string bytes(image.pixels.size() + kJpegHeaderRoom, '\0');
  SDL_RWops* output = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  const bool saved = IMG_SaveJPG_RW(flat.get(), output, 0, kJpegQuality) == 0;
  // The 0 above leaves the stream open, so that its position, the number of bytes written, can be
  // read before it is closed.
  bytes.resize(saved ? SDL_RWtell(output) : 0);
  SDL_RWclose(output);
  return bytes;
}

std::shared_ptr<const Image> fitWithin(std::shared_ptr<const Image> image, int longestSide) {
  const int longest = image ? std::max(image->width, image->height) : 0;
  if (longest <= longestSide || longestSide < 1) {
    return image;
  }
  // At least 1, so that a thin picture keeps both sides: 2048 by 2 within 300 gives 300 by 1, as
  // 0.29 rounds to 0.
  const auto shortened = [&](int side) {
    return std::max(
        1, static_cast<int>(std::lround(static_cast<double>(side) * longestSide / longest)));
  };
  const Image& source = *image;
  Image fitted{shortened(source.width), shortened(source.height), {}};
  fitted.pixels.resize(std::size_t{4} * fitted.width * fitted.height);
  // The source pixels that fall to the nth of `count` output pixels along a side of `length`.
  const auto span = [](int n, int count, int length) {
    // One span ends where the next begins: 5 source pixels over 2 outputs give 0 to 2 and 2 to 5.
    const int first = n * length / count;
    return std::pair{first, std::max(first + 1, (n + 1) * length / count)};
  };
  std::uint8_t* out = fitted.pixels.data();
  for (int y = 0; y < fitted.height; ++y) {
    const auto [top, bottom] = span(y, fitted.height, source.height);
    for (int x = 0; x < fitted.width; ++x, out += 4) {
      const auto [left, right] = span(x, fitted.width, source.width);
      // Colours are weighed by their cover, so that clear pixels lend them no tint.
      std::array<std::uint64_t, 4> sums{};
      for (int row = top; row < bottom; ++row) {
        const std::uint8_t* in =
            &source.pixels[std::size_t{4} * (static_cast<std::size_t>(row) * source.width + left)];
        for (int column = left; column < right; ++column, in += 4) {
          for (int channel = 0; channel < 3; ++channel) {
            sums[channel] += std::uint64_t{in[channel]} * in[3];
          }
          sums[3] += in[3];
        }
      }
      // Colour is divided by the summed alpha, and alpha by this count, each with half the divisor
      // added to round. An opaque red pixel and a clear one give a red of 255 and an alpha of 256
      // / 2 = 128. A wholly clear block has no alpha to divide by, so its colour is set to 0.
      const std::uint64_t count = std::uint64_t(bottom - top) * (right - left);
      for (int channel = 0; channel < 3; ++channel) {
        out[channel] =
            static_cast<std::uint8_t>(sums[3] > 0 ? (sums[channel] + sums[3] / 2) / sums[3] : 0);
      }
      out[3] = static_cast<std::uint8_t>((sums[3] + count / 2) / count);
    }
  }
  return std::make_shared<const Image>(std::move(fitted));
}

}  // namespace quillby
