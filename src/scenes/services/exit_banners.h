#pragma once

#include "platform/platform.h"

namespace quillby {

class ExitRandomAnimation;

/// Fills the upper part of the exit dialog with its three banners of pets.
ExitRandomAnimation& addExitBanners(Object& exitPanel);

}  // namespace quillby
