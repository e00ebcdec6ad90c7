#pragma once

#include <string>

namespace quillby {

/// A coin count as every coin label shows it: "12,005". The millions are not split further.
std::string coinText(int coins);

}  // namespace quillby
