/*
 * Plays the part of an ad network on this machine: a load answers after a short wait, and a show
 * puts up an `AdCard` or a banner strip. A `NetworkAd` goes from `load()` to `show()`, and its
 * callbacks pass through `report()`, which defers them by way of `OutsideScreens`, so that object
 * must exist before either call. Banners enter themselves in a shared list, which `isShownAt()`
 * searches.
 */
#include "platform/outside/ad_network.h"

#include <algorithm>
#include <vector>

#include "platform/outside/ad_card.h"

namespace quillby {
namespace {

constexpr float kLoadSeconds = 0.1f;

std::vector<const BannerView*>& allBanners() {
  static std::vector<const BannerView*> banners;
  return banners;
}

}  // namespace

BannerView::BannerView(std::string unitId, Position position)
    : unitId_(std::move(unitId)), position_(position) {
  allBanners().push_back(this);
}

BannerView::~BannerView() {
  setShown(false);
  std::erase(allBanners(), this);
}

bool BannerView::isShownAt(Position position) {
  return std::ranges::any_of(allBanners(), [position](const BannerView* banner) {
    return banner->position_ == position && banner->strip_;
  });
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
  // Before loading has finished this does nothing and the wish is not remembered, so the caller
  // has to ask again.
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
  // Cleared only once a card is up: if the screen was taken, the ad stays loaded and can be shown
  // later.
  loaded_ = false;
  showing_ = true;
  report(callbacks_.opening);
  card->closed.subscribe(*this, [this, card] {
    // `closed` is raised before the card is destroyed, so `card` can still be asked here.
    if (kind_ == Kind::Rewarded && card->wasWatched()) {
      report(callbacks_.earnedReward, 1, "reward");
    }
    // Deferred like the reports, so `isShowing()` holds until a later frame.
    OutsideScreens::Instance->answerLater(*this, [this] { showing_ = false; });
    report(callbacks_.closed);
  });
}

}  // namespace quillby
