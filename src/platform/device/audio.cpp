/*
 * Checks clip names against the baked files and decides which source holds the single music
 * channel. Sources send their requests to the current engine's device, whose `musicOwner` settles
 * whether a pause or stop applies to them; a source that starts its music takes the channel over
 * from the previous owner.
 */
#include "platform/device/audio.h"

#include <set>

#include "platform/core/log.h"
#include "platform/engine.h"
#include "platform/storage/resources.h"

namespace quillby {
namespace {

AudioDevice& device() {
  return Engine::current().audio();
}

bool isBaked(const std::string& name) {
  // Read once, on first use, so a file added later goes unnoticed. If the folder cannot be opened
  // the set is empty and every name fails.
  static const std::set<std::string> names = [] {
    std::set<std::string> found;
    std::error_code ignored;
    for (const auto& file :
         std::filesystem::directory_iterator(resources::folder() / "audio", ignored)) {
      found.insert(file.path().stem());
    }
    return found;
  }();
  return names.contains(name);
}

}  // namespace

AudioClip::AudioClip(std::string name) : name_(std::move(name)) {
  if (!isBaked(name_)) {
    logging::failure("there is no sound \"{}\"", name_);
  }
}

std::string AudioClip::file() const {
  return resources::folder() / "audio" / (name_ + ".ogg");
}

void AudioSource::playOnce(const AudioClip& sound) const {
  if (sound && enabled()) {
    device().playSound(sound);
  }
}

void AudioSource::setClip(const AudioClip& music) {
  if (music != clip_) {
    // Giving up the channel makes the next play() start the new clip instead of resuming the old
    // one.
    onDisable();
    clip_ = music;
  }
}

void AudioSource::play() {
  if (!clip_) {
    return;
  }
  if (device().musicOwner.get() == this) {
    device().pauseMusic(false);
  } else {
    device().musicOwner = this;
    device().playMusic(clip_);
  }
  paused_ = false;
}

void AudioSource::pause() {
  if (isPlaying()) {
    device().pauseMusic(true);
    paused_ = true;
  }
}

bool AudioSource::isPlaying() const {
  return device().musicOwner.get() == this && !paused_;
}

void AudioSource::onDisable() {
  if (device().musicOwner.get() == this) {
    device().musicOwner = nullptr;
    device().stopMusic();
  }
}

}  // namespace quillby
