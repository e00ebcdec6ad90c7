#include "services/date_text.h"

#include <ctime>

#include "platform/platform.h"

namespace quillby {

std::string dateText(std::int64_t localSeconds) {
  const DateTime at = calendar::fromLocalSeconds(localSeconds);
  return fmt::format("{}/{}/{} {}:{:02}:{:02} {}", at.month, at.day, at.year,
                     (at.hour + 11) % 12 + 1, at.minute, at.second, at.hour < 12 ? "AM" : "PM");
}

std::optional<std::int64_t> parseDateText(const std::string& text) {
  std::tm parts{};
  const char* rest = strptime(text.c_str(), "%m/%d/%Y %I:%M:%S ", &parts);
  // Read by hand, because the library's words for the halves of the day follow the locale.
  const std::string_view half = rest != nullptr ? rest : "";
  if (half != "AM" && half != "PM") {
    return std::nullopt;
  }
  parts.tm_hour = parts.tm_hour % 12 + (half == "PM" ? 12 : 0);
  return timegm(&parts);
}

}  // namespace quillby
