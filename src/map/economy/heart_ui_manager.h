#pragma once

#include "platform/platform.h"

namespace quillby {

/// The heart counter. It shows the hearts and the time until they are full, and adds those that
/// have come due, also while the game was closed.
class HeartUIManager : public Component {
 public:
  Ref<Label> heart_cd;
  Ref<Label> heart_num;

  void onEnable() override;
  void onUpdate() override;

  void countHeartTime();
  void AddOneHeart();
  void subtractHeart();
  static std::int64_t GetTimeStamp() { return calendar::utcSeconds(); }
  /// What is left of `needed` seconds, as "09:05".
  static std::string ConvertTime(std::int64_t elapsed, int needed);

 private:
  /// The moment from which the next heart is counted. A countdown is started if none is running.
  static std::int64_t countdownStart();
  void showCountdown();
};

}  // namespace quillby
