#pragma once

#include <string>

#include "bake/image.h"

namespace bake {

/// The bytes of a QOI file: a lossless format that loads several times faster than PNG.
std::string encodeQoi(const Image& image);

}  // namespace bake
