#pragma once

#include "platform/platform.h"

namespace quillby {

/// Schedules and cancels the game's two reminders: the daily reward, and hearts that are full
/// again. Their ids are stored, so that a later run can cancel them.
class NotificationController : public Component {
 public:
  static inline Ref<NotificationController> main;
  /// The stored flag that is 1 while a daily reminder is pending.
  static constexpr const char* kHasDailyKey = "HasDailyRewardNotifi";

  /// Does not replace an earlier daily reminder.
  void DailyRewardNotification();
  void CancelDailyReward();
  /// Replaces the heart reminder with one in `second` seconds.
  void HeartFullNitificotion(int second);
  void CanelHeart();
  void CancelAll();

  void onCreate() override;
};

}  // namespace quillby
