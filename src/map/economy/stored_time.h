#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quillby {

/// A moment that was saved as decimal text. Nothing for "0", which stands for none, and for
/// whatever is not a number above 0.
inline std::optional<std::int64_t> parseStoredTime(std::string_view text) {
  std::int64_t time = 0;
  const bool whole = std::from_chars(text.begin(), text.end(), time).ptr == text.end();
  return whole && time > 0 ? std::optional(time) : std::nullopt;
}

}  // namespace quillby
