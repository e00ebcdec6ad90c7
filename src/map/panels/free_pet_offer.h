#pragma once

#include <string_view>

namespace quillby {

/// Shows the news of a free pet, the first time that level 6 or level 24 is chosen. The two maps
/// have different names for the first of the two panels.
void offerFreePet(int level, std::string_view firstPanel);

}  // namespace quillby
