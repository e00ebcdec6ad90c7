#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quillby {

inline constexpr std::int64_t kSecondsPerDay = 86400;

/// A count of local seconds in the form "12/16/2020 7:00:00 PM".
std::string dateText(std::int64_t localSeconds);
/// Nothing for a text of any other form.
std::optional<std::int64_t> parseDateText(const std::string& text);

}  // namespace quillby
