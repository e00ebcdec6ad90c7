/*
 * Counts the frames of an open card and derives the countdown, the progress bar and the watched
 * state from that one number, closing the card when its running time is reached.
 */
#include "platform/outside/ad_card.h"

#include <cmath>

#include "platform/core/time.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"

namespace quillby {

AdCard* AdCard::open(bool rewarded) {
  OutsideScreens& screens = *OutsideScreens::Instance;
  if (screens.top() != nullptr) {
    return nullptr;
  }
  const Template& card = rewarded ? screens.rewardedCard : screens.interstitialCard;
  return &screens.open(card).object().require<AdCard>();
}

float AdCard::secondsShown() const {
  return static_cast<float>(framesShown_) / Time::kFramesPerSecond;
}

bool AdCard::wasWatched() const {
  return secondsShown() >= runningTime;
}

void AdCard::onUpdate() {
  if (runningTime <= 0 || isClosing()) {
    return;
  }
  ++framesShown_;
  // On a 5-second card, rounding up shows 5 through the first second and 0 only as it closes.
  countdown->setNumber(std::lround(std::ceil(runningTime - secondsShown())));
  progress->setValue(secondsShown() / runningTime);
  if (wasWatched()) {
    close();
  }
}

}  // namespace quillby
