/*
 * Plays the part of an ad service with local cards, sending every answer through the same delayed
 * path, so that no callback runs inside the call that asked for it. Initialising must have
 * answered before a load can succeed, and a load must have finished before a show. Each show uses
 * up its load.
 */
#include "platform/outside/video_ad_service.h"

#include "platform/outside/ad_card.h"

namespace quillby {
namespace {

constexpr float kLoadSeconds = 0.1f;

}  // namespace

VideoAdService::VideoAdService(std::string rewardedPlacement)
    : rewardedPlacement_(std::move(rewardedPlacement)) {}

void VideoAdService::later(std::function<void()> answer, float delay) {
  OutsideScreens::Instance->answerLater(*this, std::move(answer), delay);
}

void VideoAdService::fail(Failed failed, const char* error, const char* message) {
  // Only the pointers are kept, so both strings must outlive the delay, as literals do.
  later([failed = std::move(failed), error, message] { failed(error, message); });
}

void VideoAdService::initialise(const std::string& gameId, std::function<void()> done,
                                Failed failed) {
  if (gameId.empty()) {
    fail(std::move(failed), "INVALID_ARGUMENT", "the game id is empty");
    return;
  }
  later([this, done = std::move(done)] {
    initialised_ = true;
    done();
  });
}

void VideoAdService::load(const std::string& placement, std::function<void()> loaded,
                          Failed failed) {
  if (!initialised_) {
    fail(std::move(failed), "NOT_INITIALIZED", "the service is not running");
    return;
  }
  const auto finish = [this, placement, loaded = std::move(loaded)] {
    loaded_.insert(placement);
    loaded();
  };
  later(finish, kLoadSeconds);
}

void VideoAdService::show(const std::string& placement, const ShowCallbacks& callbacks) {
  // This also uses up the load, so a show refused because the screen is taken needs a new load.
  if (loaded_.erase(placement) == 0) {
    fail(callbacks.failed, "NOT_READY", "the placement is not loaded");
    return;
  }
  AdCard* card = AdCard::open(placement == rewardedPlacement_);
  if (card == nullptr) {
    fail(callbacks.failed, "ALREADY_SHOWING", "the screen is taken");
    return;
  }
  later(callbacks.started);
  card->tapped.subscribe(*this, [this, clicked = callbacks.clicked] { later(clicked); });
  card->closed.subscribe(*this, [this, card, completed = callbacks.completed] {
    // Read while the card closes, so that the delayed answer carries a plain value and never
    // touches the card.
    const auto state =
        card->wasWatched() ? ShowCompletionState::COMPLETED : ShowCompletionState::SKIPPED;
    later([completed, state] { completed(state); });
  });
}

}  // namespace quillby
