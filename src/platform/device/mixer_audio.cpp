/*
 * Plays sounds and music through SDL_mixer, or hands out the silent base device when audio cannot
 * be opened. Sounds are cached by clip name, while one piece of music is held at a time. A pause
 * asked for by a source and the suspension of the whole game are kept as two flags, and music runs
 * only when neither is set.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

#include "platform/core/log.h"
#include "platform/device/audio.h"
#include "platform/device/hush.h"

namespace quillby {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kVoices = 24;
constexpr int kMusicFadeMilliseconds = 400;

/// The machine's sound device. Sounds are decoded when they are first played.
class MixerAudio : public AudioDevice {
 public:
  MixerAudio() { Mix_AllocateChannels(kVoices); }
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;
  ~MixerAudio() override {
    // Music and sounds must be freed before the mixer closes; the members' own destructors would
    // run only after this body, which is too late.
    Mix_HaltMusic();
    music_.reset();
    sounds_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void playSound(const AudioClip& sound) override {
    auto entry = sounds_.find(sound.name());
    if (entry == sounds_.end()) {
      Sound loaded(Mix_LoadWAV(sound.file().c_str()), &Mix_FreeChunk);
      // A failed load is stored as null, so a file that cannot be decoded is tried once and then
      // stays silent.
      entry = sounds_.emplace(sound.name(), std::move(loaded)).first;
    }
    if (entry->second && !suspended_) {
      Mix_PlayChannel(-1, entry->second.get(), 0);
    }
  }

  void playMusic(const AudioClip& music) override {
    Mix_HaltMusic();
    music_.reset(Mix_LoadMUS(music.file().c_str()));
    if (music_) {
      Mix_FadeInMusic(music_.get(), -1, kMusicFadeMilliseconds);
    }
    // Clears a pause left by the previous music, but still holds the new one back while the game
    // is suspended.
    pauseMusic(false);
  }

  void pauseMusic(bool paused) override {
    musicPaused_ = paused;
    if (paused || suspended_) {
      Mix_PauseMusic();
    } else {
      Mix_ResumeMusic();
    }
  }

  void stopMusic() override { Mix_HaltMusic(); }

  void suspend(bool suspended) override {
    suspended_ = suspended;
    // Short sounds are cut off for good, whereas music goes on afterwards unless it was paused in
    // its own right.
    Mix_HaltChannel(-1);
    pauseMusic(musicPaused_);
  }

 private:
  using Sound = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

  std::map<std::string, Sound> sounds_;
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, &Mix_FreeMusic};
  bool musicPaused_ = false;
  bool suspended_ = false;
};

}  // namespace

std::shared_ptr<AudioDevice> openAudioDevice() {
  const Hush hush;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
      Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0) {
    return std::make_shared<MixerAudio>();
  }
  logging::debug("no sound device ({}); playing silently", SDL_GetError());
  return std::make_shared<AudioDevice>();
}

}  // namespace quillby
