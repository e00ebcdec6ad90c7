#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/render/art.h"

namespace quillby {

/// The longest side of a picture from outside.
inline constexpr int kLongestImageSide = 2048;

/// Reads a PNG or a JPEG. Null for anything else, and for one that is too large.
std::shared_ptr<const Image> decodeImage(std::string_view bytes);
/// What is clear in the picture comes out white. Empty if it cannot be encoded.
std::string encodeJpeg(const Image& image);
/// The picture at the same proportions with neither side longer than `longestSide`, each pixel the
/// average of those it covers. One that fits already, or none, is handed back as it is.
std::shared_ptr<const Image> fitWithin(std::shared_ptr<const Image> image, int longestSide);

}  // namespace quillby
