#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/outside/desktop.h"

/// Notifications for later. They are kept between runs, and go to the desktop when they fall due
/// while the game runs.
namespace quillby::reminders {

struct Reminder {
  /// Never 0.
  int id = 0;
  /// Seconds since 1970 in UTC.
  std::int64_t due = 0;
  /// Seconds between deliveries; 0 for a single one.
  int repeat = 0;
  Desktop::Notice notice;
};

/// Gives the new reminder's id.
int schedule(const Desktop::Notice& notice, int delaySeconds, int repeatSeconds = 0);
/// An id that is not pending is ignored.
void cancel(int id);
void cancelAll();
std::vector<Reminder> pending();

/// Sends those that are due. The engine calls this about once a second.
void deliverDue();
/// Passes over those that fell due between runs: the player is here already.
void skipDue();

}  // namespace quillby::reminders
