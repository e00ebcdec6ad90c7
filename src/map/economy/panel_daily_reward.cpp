/*
 * Pays one reward a day along a streak and keeps the reminder setting. The streak lives in the
 * shared DailyRewardRecord: its day count, the year and day of the last claim, and a flag for each
 * reward. runGate may restart the record before the panel is shown, onEnable then points at the
 * next tile, and Reward pays it and moves the record on.
 */
#include "map/economy/panel_daily_reward.h"

#include <chrono>

#include "data/audio_player.h"
#include "data/store/records.h"
#include "map/economy/panel_flags.h"
#include "services/notification_controller.h"

namespace quillby {
namespace {

constexpr int kStreakDays = PanelDailyReward::kRewards.size();
constexpr const char* kReminderKey = "notificationIsClicked";
constexpr float kStampStartScale = 5;
constexpr float kStampSeconds = 1;

// Day 0 of January is the last day of December, so day 1 falls on 1 January. Going through real
// dates keeps the gap right over a new year: from day 365 of 2023 to day 1 of 2024 it is 1.
std::chrono::sys_days dateOf(int year, int dayOfYear) {
  using namespace std::chrono;
  return sys_days(std::chrono::year(year) / January / 0) + days(dayOfYear);
}

std::int64_t daysSinceClaim(const DailyRewardRecord& record) {
  const DateTime today = calendar::now();
  return (dateOf(today.year, today.dayOfYear) - dateOf(record.year, record.day)).count();
}

/// A last claim dated after today counts as today's: the local date moves back when the player
/// travels west or the clock is set back, and that must neither pay again nor break the streak.
bool claimedToday(std::int64_t gap) {
  return gap <= 0;
}

void restartStreak(DailyRewardRecord& record) {
  record.days = 0;
  record.isReward.assign(kStreakDays, false);
  record.Set_isReward();
}

}  // namespace

bool PanelDailyReward::isReminderWanted() {
  return store::getInt(kReminderKey, 1) == 1;
}

bool PanelDailyReward::runGate() {
  DailyRewardRecord& record = Records::get().reward;
  if (record.days == kStreakDays) {
    restartStreak(record);
  }
  if (record.days == 0) {
    return true;
  }
  const std::int64_t gap = daysSinceClaim(record);
  if (claimedToday(gap)) {
    return false;
  }
  // A gap of 1 carries the streak on. From 2 upwards a day was missed, and the count starts again.
  if (gap > 1) {
    restartStreak(record);
    record.day = 0;
    record.year = 0;
  }
  return true;
}

void PanelDailyReward::onEnable() {
  // The tiles count from 1 and the record counts what has been claimed, so after two claims the
  // particles go to tile "3". After the seventh there is no next tile, and they stay where they
  // are.
  if (const Object* next = rewardSprite->find(std::to_string(Records::get().reward.days + 1))) {
    particleDailyReward->localPosition = next->localPosition;
  }
  checkBox->set(isReminderWanted() ? ckbCheck : ckbNormal);
  checkBox->object().show();
  Notifi->show();
}

void PanelDailyReward::Reward() {
  DailyRewardRecord& record = Records::get().reward;
  // The number of claims so far is also the index of the next reward: with two claimed,
  // kRewards[2] is paid and tile "3" is stamped.
  const int claimed = record.days;
  rewardBtn->hide();
  if (claimed >= kStreakDays || (claimed > 0 && claimedToday(daysSinceClaim(record)))) {
    return;
  }
  const DateTime today = calendar::now();
  record.isReward.at(claimed) = true;
  record.Set_isReward();
  // The record moves on before the payment, so that another call on the same day is turned away by
  // the test above.
  record.days = claimed + 1;
  record.day = today.dayOfYear;
  record.year = today.year;
  const Prizes prizes{kRewards.at(claimed)};
  pay(prizes);

  Object& tile = rewardSprite->child(std::to_string(claimed + 1));
  tile.require<Animator>().play("DailyAward");
  Object& stamp = tile.child("Sprite");
  stamp.show();
  tween::scale(stamp.setScale(kStampStartScale), 1, kStampSeconds).ease(Ease::OutExpo);
  ap->button_click.play_withoutGM(ap);
  paid.raise(prizes);
}

void PanelDailyReward::CLoseLayer() {
  ap->button_click.play_withoutGM(ap);
  object().hide();
  GameData::rewardPanel = false;
  notePanelClosed();
}

void PanelDailyReward::ReNotification() {
  // The reminder counts as wanted until the player first switches it off.
  const bool wanted = !isReminderWanted();
  checkBox->set(wanted ? ckbCheck : ckbNormal);
  store::setInt(kReminderKey, wanted ? 1 : 0);
  if (wanted) {
    NotificationController::main->DailyRewardNotification();
  } else {
    NotificationController::main->CancelDailyReward();
  }
}

}  // namespace quillby
