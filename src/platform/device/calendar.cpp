/*
 * Reads time from the clock that the engine was given and splits it into calendar fields. Local
 * time is handled as a shifted count of seconds: the offset is added first and the sum is then
 * broken down as though it were UTC, so the time zone is not applied twice.
 */
#include "platform/device/calendar.h"

#include <fmt/core.h>

#include <array>
#include <ctime>

#include "platform/core/time.h"
#include "platform/engine.h"

namespace quillby {

std::string DateTime::longDate() const {
  constexpr std::array kWeekdays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                 "Thursday", "Friday", "Saturday"};
  constexpr std::array kMonths{"January",   "February", "March",    "April",
                               "May",       "June",     "July",     "August",
                               "September", "October",  "November", "December"};
  // Months count from 1 and weekdays from 0, so month 3 reads index 2, "March"; at() throws for a
  // value outside its table.
  return fmt::format("{}, {} {}, {}", kWeekdays.at(weekday), kMonths.at(month - 1), day, year);
}

std::int64_t calendar::utcSeconds() {
  return Engine::current().clock().utcSeconds();
}

std::int64_t calendar::localSeconds() {
  return utcSeconds() + Engine::current().clock().localOffset();
}

DateTime calendar::now() {
  return fromLocalSeconds(localSeconds());
}

DateTime calendar::fromLocalSeconds(std::int64_t seconds) {
  const std::time_t moment = seconds;
  std::tm parts{};
  if (gmtime_r(&moment, &parts) == nullptr) {
    // A count whose year does not fit gives the default, Thursday 1 January 1970.
    return {};
  }
  return {.year = parts.tm_year + 1900,
          .month = parts.tm_mon + 1,
          .day = parts.tm_mday,
          .dayOfYear = parts.tm_yday + 1,
          .weekday = parts.tm_wday,
          .hour = parts.tm_hour,
          .minute = parts.tm_min,
          .second = parts.tm_sec};
}

std::int64_t SystemClock::utcSeconds() const {
  return std::time(nullptr);
}

int SystemClock::localOffset() const {
  const std::time_t moment = std::time(nullptr);
  std::tm parts{};
  localtime_r(&moment, &parts);
  return static_cast<int>(parts.tm_gmtoff);
}

std::int64_t VirtualClock::utcSeconds() const {
  // Whole division: 59 frames count as 1 second, and the sixtieth makes it 2.
  return start_ + frames_ / Time::kFramesPerSecond;
}

}  // namespace quillby
