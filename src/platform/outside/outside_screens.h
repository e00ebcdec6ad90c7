#pragma once

#include <functional>
#include <vector>

#include "platform/core/event.h"
#include "platform/scene/object.h"

namespace quillby {

/// One screen of a stand-in service. It lies over the game and takes the back key.
class OutsideScreen : public Component {
 public:
  /// Raised once, when the screen begins to leave.
  Event<> closed;

  void close();
  [[nodiscard]] bool isClosing() const { return closing_; }

 private:
  bool closing_ = false;
};

/// Where the stand-ins for a phone's services appear: a layer above every scene, which outlives
/// them all. The game supplies the looks as templates. Each but the banners has an `OutsideScreen`
/// on its root.
class OutsideScreens : public Component {
 public:
  static inline Ref<OutsideScreens> Instance;

  /// These two have an `AdCard`.
  Template interstitialCard;
  Template rewardedCard;
  Template topBanner;
  Template bottomBanner;
  /// Has a `ShareSheet`.
  Template shareSheet;
  Template achievements;
  Template leaderboards;

  OutsideScreen& open(const Template& screen);
  /// The uppermost screen; null when the game is uncovered.
  [[nodiscard]] OutsideScreen* top() const;
  /// Calls `answer` in a later frame, whatever the time scale, unless `asker` is gone by then.
  void answerLater(Tracked& asker, std::function<void()> answer, float delay = 0);

  void onCreate() override;
  void onUpdate() override;

 private:
  Routine answerAfter(Ref<Tracked> asker, std::function<void()> answer, float delay);

  std::vector<Ref<OutsideScreen>> open_;
};

}  // namespace quillby
