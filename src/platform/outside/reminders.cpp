/*
 * Stores reminders as one JSON list under a single key and turns those that have come due into
 * desktop notices. Scheduling, cancelling by id and delivery read the whole list through
 * `pending()`, change it and save it back. `deliverDue()` and `skipDue()` share `takeDue()`, and
 * differ only in whether the notices are sent.
 */
#include "platform/outside/reminders.h"

#include <algorithm>
#include <limits>

#include "platform/core/log.h"
#include "platform/device/calendar.h"
#include "platform/storage/json.h"
#include "platform/storage/store.h"

namespace quillby::reminders {
namespace {

constexpr const char* kListKey = "platform.reminders";
constexpr const char* kLastIdKey = "platform.reminders.lastId";
constexpr double kFarFuture = 1e12;

void save(const std::vector<Reminder>& all) {
  Json list = Json::array();
  for (const Reminder& each : all) {
    list.add(Json::object()
                 .set("id", each.id)
                 .set("due", static_cast<double>(each.due))
                 .set("repeat", each.repeat)
                 .set("title", each.notice.title)
                 .set("message", each.notice.message)
                 .set("silent", each.notice.silent));
  }
  store::setString(kListKey, list.dump());
}

/// Moves each due reminder on to its next time, or drops it, and gives their notices.
std::vector<Desktop::Notice> takeDue() {
  const std::int64_t now = calendar::utcSeconds();
  std::vector<Reminder> all = pending();
  std::vector<Desktop::Notice> due;
  for (Reminder& each : all) {
    if (each.due > now) {
      continue;
    }
    due.push_back(each.notice);
    if (each.repeat > 0) {
      // Skips the missed times at once, so one notice stands for them all: due 100, repeat 60 and
      // now 250 give 100 + (2 + 1) * 60 = 280.
      each.due += ((now - each.due) / each.repeat + 1) * each.repeat;
    }
  }
  if (!due.empty()) {
    // Repeating reminders now lie after `now`, so this drops the single ones.
    std::erase_if(all, [now](const Reminder& each) { return each.due <= now; });
    save(all);
  }
  return due;
}

}  // namespace

int schedule(const Desktop::Notice& notice, int delaySeconds, int repeatSeconds) {
  // Counts up from 1 and starts again at 1 after the largest int, so an id is never 0 or negative.
  const int id = std::max(store::getInt(kLastIdKey), 0) % std::numeric_limits<int>::max() + 1;
  store::setInt(kLastIdKey, id);
  std::vector<Reminder> all = pending();
  all.push_back({id, calendar::utcSeconds() + delaySeconds, repeatSeconds, notice});
  save(all);
  return id;
}

void cancel(int id) {
  std::vector<Reminder> all = pending();
  if (std::erase_if(all, [id](const Reminder& each) { return each.id == id; }) > 0) {
    save(all);
  }
}

void cancelAll() {
  store::remove(kListKey);
}

std::vector<Reminder> pending() {
  std::vector<Reminder> all;
  try {
    const Json list = Json::parse(store::getString(kListKey, "[]"));
    for (const Json& each : list.items()) {
      // Clamped while still a double, since casting one outside the range of a 64-bit integer is
      // undefined.
      const double due = std::clamp(each["due"].asNumber().value_or(0), 0.0, kFarFuture);
      all.push_back({.id = each["id"].asInt().value_or(0),
                     .due = static_cast<std::int64_t>(due),
                     .repeat = each["repeat"].asInt().value_or(0),
                     .notice = {.title = each["title"].asString().value_or(""),
                                .message = each["message"].asString().value_or(""),
                                .silent = each["silent"].asBool().value_or(false)}});
    }
  } catch (const JsonError& error) {
    logging::warn("the saved reminders are dropped: {}", error.what());
    // Removes the unreadable list, so the next call starts from an empty one.
    cancelAll();
  }
  return all;
}

void deliverDue() {
  // The changed list is saved before the first notice goes out.
  for (const Desktop::Notice& notice : takeDue()) {
    Desktop::current().notify(notice);
  }
}

void skipDue() {
  takeDue();
}

}  // namespace quillby::reminders
