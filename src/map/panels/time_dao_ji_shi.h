#pragma once

#include "platform/platform.h"

namespace quillby {

/// The 24-hour countdown on the label of an unlocked mission's card. When it runs out before the
/// reward was taken, the mission locks again.
class TimeDaoJiShi : public Component {
 public:
  int missionNum = 0;

  /// Each time, because a mission that ran out can be bought back.
  void onEnable() override;
  void onDisable() override { stop("CountDown"); }
  void CountDown();

 private:
  [[nodiscard]] std::string key() const { return fmt::format("time{}", missionNum); }

  /// Local seconds since the year 1.
  std::int64_t startTime = 0;
};

}  // namespace quillby
