/*
 * Turns the time played into an index into the pictures that `setPrefix` found, without which
 * `play` has no effect.
 */
#include "platform/motion/sprite_animation.h"

#include "platform/core/log.h"
#include "platform/core/time.h"

namespace quillby {

void SpriteAnimation::setPrefix(std::string prefix) {
  prefix_ = std::move(prefix);
  frames_ = art::withPrefix(prefix_);
  time_ = 0;
  if (frames_.empty()) {
    logging::failure("there are no pictures \"{}...\"", prefix_);
    playing_ = false;
    return;
  }
  sprite().set(frames_.front());
}

void SpriteAnimation::play() {
  time_ = 0;
  playing_ = !frames_.empty();
}

void SpriteAnimation::onUpdate() {
  if (!playing_) {
    return;
  }
  time_ += Time::delta();
  // At 12 pictures a second, 0.5 seconds is frame 6; a loop of four then shows picture 2.
  const auto frame = static_cast<std::size_t>(time_ * framesPerSecond);
  playing_ = loop || frame < frames_.size();
  sprite().set(playing_ ? frames_[frame % frames_.size()] : frames_.back());
}

}  // namespace quillby
