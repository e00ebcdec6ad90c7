/*
 * Schedules and cancels two reminders, a daily one and one for full hearts. The store keeps the id
 * that `reminders::schedule` returned for each, so that a later call can cancel it, and a flag
 * that tells whether the daily one is set.
 */
#include "services/notification_controller.h"

#include "platform/outside/reminders.h"
#include "services/date_text.h"

namespace quillby {
namespace {

constexpr const char* kDailyIdKey = "DailyRewardNotificationID";
constexpr const char* kHeartIdKey = "HeartNotisId";

}  // namespace

void NotificationController::onCreate() {
  main = this;
  object().keepAcrossScenes();
}

void NotificationController::DailyRewardNotification() {
  const Desktop::Notice notice{.title = "Daily Reward",
                               .message = "You have received a free gift, login and get it now!",
                               .silent = true};
  // The flag is not looked at here: a second call without a cancel would overwrite the first id,
  // and `CancelDailyReward` could no longer reach that reminder.
  store::setInt(kDailyIdKey, reminders::schedule(notice, kSecondsPerDay, kSecondsPerDay));
  store::setInt(kHasDailyKey, 1);
}

void NotificationController::CancelDailyReward() {
  if (store::getInt(kHasDailyKey) == 1) {
    store::setInt(kHasDailyKey, 0);
    reminders::cancel(store::getInt(kDailyIdKey));
  }
}

void NotificationController::HeartFullNitificotion(int second) {
  // Only one id is kept, so the earlier reminder has to go before its id is overwritten.
  CanelHeart();
  logging::debug("second = {}", second);
  const Desktop::Notice notice{.title = "Heart", .message = "Your life is full, play game now!"};
  store::setInt(kHeartIdKey, reminders::schedule(notice, second));
}

void NotificationController::CanelHeart() {
  reminders::cancel(store::getInt(kHeartIdKey));
}

void NotificationController::CancelAll() {
  reminders::cancelAll();
  // Left set, the flag would keep the daily reminder from ever being scheduled again.
  store::setInt(kHasDailyKey, 0);
}

}  // namespace quillby
