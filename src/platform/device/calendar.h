#pragma once

#include <cstdint>
#include <string>

namespace quillby {

/// A moment on the local calendar.
struct DateTime {
  int year = 1970;
  int month = 1;      ///< 1 to 12
  int day = 1;        ///< 1 to 31
  int dayOfYear = 1;  ///< 1 to 366
  int weekday = 4;    ///< 0 is Sunday
  int hour = 0;
  int minute = 0;
  int second = 0;

  /// For example "Saturday, March 7, 2026".
  [[nodiscard]] std::string longDate() const;
};

/// The date and time of day, from the clock that the engine was given.
namespace calendar {

/// Seconds since 1970 in UTC.
std::int64_t utcSeconds();
/// Seconds since 1970 as the local wall clock shows them.
std::int64_t localSeconds();
DateTime now();
/// The date and time that a count of `localSeconds` stands for.
DateTime fromLocalSeconds(std::int64_t seconds);

}  // namespace calendar

/// Where the calendar gets its time from.
class Clock {
 public:
  virtual ~Clock() = default;
  [[nodiscard]] virtual std::int64_t utcSeconds() const = 0;
  /// Seconds by which local time is ahead of UTC.
  [[nodiscard]] virtual int localOffset() const = 0;
  virtual void frameHasPassed() {}
};

/// The machine's clock and time zone.
class SystemClock : public Clock {
 public:
  [[nodiscard]] std::int64_t utcSeconds() const override;
  [[nodiscard]] int localOffset() const override;
};

/// A clock that moves with the frames and can be set, for play without a window.
class VirtualClock : public Clock {
 public:
  /// Noon on 15 June 2026.
  static constexpr std::int64_t kDefaultStart = 1781524800;

  [[nodiscard]] std::int64_t utcSeconds() const override;
  [[nodiscard]] int localOffset() const override { return offset; }
  void frameHasPassed() override { ++frames_; }
  void advance(std::int64_t seconds) { start_ += seconds; }
  void set(std::int64_t seconds) { advance(seconds - utcSeconds()); }

  int offset = 0;

 private:
  std::int64_t start_ = kDefaultStart;
  std::int64_t frames_ = 0;
};

}  // namespace quillby
