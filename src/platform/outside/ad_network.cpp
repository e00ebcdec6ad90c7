#include "platform/outside/ad_network.h"

#include "platform/outside/ad_card.h"

namespace quillby {
namespace {

constexpr float kLoadSeconds = 0.1f;

}  // namespace

BannerView::BannerView(std::string unitId, Position position)
    : unitId_(std::move(unitId)), position_(position) {}

BannerView::~BannerView() {
  setShown(false);
}

void BannerView::load(std::function<void()> loaded) {
  if (unitId_.empty()) {
    return;
  }
  const auto finish = [this, loaded = std::move(loaded)] {
    loaded_ = true;
    loaded();
  };
  OutsideScreens::Instance->answerLater(*this, finish, kLoadSeconds);
}

void BannerView::setShown(bool shown) {
  if (shown && loaded_ && !strip_) {
    OutsideScreens& screens = *OutsideScreens::Instance;
    const Template& look = position_ == Position::Top ? screens.topBanner : screens.bottomBanner;
    strip_ = look.create(&screens.object());
  } else if (!shown && strip_) {
    strip_->destroy();
    strip_ = nullptr;
  }
}

NetworkAd::NetworkAd(Kind kind, std::string unitId, Callbacks callbacks)
    : kind_(kind), unitId_(std::move(unitId)), callbacks_(std::move(callbacks)) {}

template <class Callback, class... Args>
void NetworkAd::report(const Callback& callback, Args... args) {
  if (callback) {
    OutsideScreens::Instance->answerLater(*this, [callback, args...] { callback(args...); });
  }
}

void NetworkAd::load() {
  if (unitId_.empty()) {
    report(callbacks_.failedToLoad);
    return;
  }
  const auto finish = [this] {
    loaded_ = true;
    report(callbacks_.loaded);
  };
  OutsideScreens::Instance->answerLater(*this, finish, kLoadSeconds);
}

void NetworkAd::show() {
  AdCard* card = loaded_ ? AdCard::open(kind_ == Kind::Rewarded) : nullptr;
  if (card == nullptr) {
    report(callbacks_.failedToShow, loaded_ ? "the screen is taken" : "the ad is not loaded");
    return;
  }
  loaded_ = false;
  showing_ = true;
  report(callbacks_.opening);
  card->closed.subscribe(*this, [this, card] {
    if (kind_ == Kind::Rewarded && card->wasWatched()) {
      report(callbacks_.earnedReward, 1, "reward");
    }
    OutsideScreens::Instance->answerLater(*this, [this] { showing_ = false; });
    report(callbacks_.closed);
  });
}

}  // namespace quillby
