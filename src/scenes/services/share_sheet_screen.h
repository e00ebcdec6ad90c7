#pragma once

#include "platform/platform.h"

namespace quillby {

/// The "ShareSheet", which shows a shared text and says that it is on the clipboard.
Template shareSheetScreen();

}  // namespace quillby
