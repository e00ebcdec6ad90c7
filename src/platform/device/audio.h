#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace quillby {

/// A baked sound, by name. Naming one that does not exist is a failure. Unset by default.
class AudioClip {
 public:
  AudioClip() = default;
  explicit AudioClip(std::string name);

  explicit operator bool() const { return !name_.empty(); }
  bool operator==(const AudioClip&) const = default;
  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] std::string file() const;

 private:
  std::string name_;
};

/// Plays short sounds over one another, and one piece of music, which loops. The music ends with
/// the source.
class AudioSource : public Component {
 public:
  void playOnce(const AudioClip& sound) const;

  void setClip(const AudioClip& music);
  [[nodiscard]] const AudioClip& clip() const { return clip_; }
  /// Starts the clip, or goes on from where it was paused.
  void play();
  void pause();
  [[nodiscard]] bool isPlaying() const;

  void onDisable() override;

 private:
  AudioClip clip_;
  bool paused_ = false;
};

/// Where sound goes. This base plays nothing, and is what a game without a sound device uses.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual void playSound(const AudioClip& /*sound*/) {}
  virtual void playMusic(const AudioClip& /*music*/) {}
  virtual void pauseMusic(bool /*paused*/) {}
  virtual void stopMusic() {}
  /// Silences everything while the game is in the background.
  virtual void suspend(bool /*suspended*/) {}

  /// The source whose clip is on the music channel.
  Ref<AudioSource> musicOwner;
};

/// The machine's sound device, or a silent one when there is none.
std::shared_ptr<AudioDevice> openAudioDevice();

/// A silent device that notes what it was asked to play, for tests.
class RecordingAudio : public AudioDevice {
 public:
  void playSound(const AudioClip& sound) override { sounds.push_back(sound.name()); }
  void playMusic(const AudioClip& clip) override {
    music = clip.name();
    musicPaused = false;
  }
  void pauseMusic(bool paused) override { musicPaused = paused; }
  void stopMusic() override { music.clear(); }

  std::vector<std::string> sounds;
  std::string music;
  bool musicPaused = false;
};

}  // namespace quillby
