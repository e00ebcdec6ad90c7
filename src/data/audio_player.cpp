/*
 * Keeps a scene's music going and plays its effects through the shared `current` player. A routine
 * started in `onStart` looks for silence and reloads the music, while `onUpdate` follows the saved
 * music switch; both start it through `playIfAllowed`, which checks every condition. Effects go
 * the other way: each one checks its own cool-down and the sound switches, then borrows the
 * player's source.
 */
#include "data/audio_player.h"

#include "data/level/level_goals.h"
#include "data/store/records.h"

namespace quillby {
namespace {

constexpr float kCoolDownSeconds = 0.1f;
constexpr float kWatchSeconds = 1;

// The values index `bgm`, so their order must match that of a level's three clips.
enum LevelMusic { kBossMusic, kMonsterMusic, kPlainMusic };

LevelMusic musicOfLevel() {
  const auto* goals = scenes::root().getBelow<LevelGoals>();
  if (goals == nullptr) {
    return kPlainMusic;
  }
  // Tested first, so a level that is both a boss and a monster game gets the boss music.
  if (goals->isBossGame || goals->isAttackBearGame) {
    return kBossMusic;
  }
  return goals->isRandomMonsterGame || goals->isUpMonsterGame ? kMonsterMusic : kPlainMusic;
}

bool isMusicOn() {
  return Records::get().global.isMusicOn;
}

}  // namespace

void AudioPlayer::customAudio::play() {
  play_withoutGM(current);
}

void AudioPlayer::customAudio::play_withoutGM(Ref<AudioPlayer> audioPlayer) {
  // A refused effect is dropped, not queued.
  if (!audioClip || !canPlay || !audioPlayer->enableSoundFX || !Records::get().global.isSoundOn) {
    return;
  }
  audioPlayer->player->playOnce(audioClip);
  audioPlayer->start(coolDown(kCoolDownSeconds));
}

// The flag belongs to one effect, so different effects may still overlap. Asked for at 0, 0.05 and
// 0.2 seconds, the same effect sounds at the first and the last.
Routine AudioPlayer::customAudio::coolDown(float timer) {
  canPlay = false;
  co_await seconds(timer);
  canPlay = true;
}

// Sets `player` only; `onCreate` then points `bgmPlayer` at the same source.
AudioPlayer& AudioPlayer::addTo(Object& parent, const std::vector<std::string>& music) {
  scenes::build([&] {
    Object& object = parent.addChild("AudioSource");
    current = object.add<AudioPlayer>();
    current->player = object.add<AudioSource>();
    for (const std::string& name : music) {
      current->bgm.emplace_back(name);
    }
  });
  return *current;
}

std::vector<AudioPlayer::customAudio> AudioPlayer::petVoices() {
  std::vector<customAudio> voices;
  voices.reserve(PetGameData::kPetCount);
  for (int pet = 0; pet < PetGameData::kPetCount; ++pet) {
    voices.emplace_back(fmt::format("pet_{}", pet).c_str());
  }
  return voices;
}

void AudioPlayer::onCreate() {
  current = this;
  if (const Object* source = player ? nullptr : scenes::find("AudioSource")) {
    player = source->get<AudioSource>();
  }
  if (!bgmPlayer) {
    bgmPlayer = player;
  }
  if (!player) {
    logging::failure("audio source reference is null. Fix the AudioPlayer script reference !");
  }
  if (!bgmPlayer) {
    logging::failure("bgm audio source reference is null. Fix the AudioPlayer script reference !");
  }
}

// Not in `onCreate`: a level's music depends on its goals, which may not have been read by then.
void AudioPlayer::onStart() {
  // Gives `onUpdate` its starting point, so a switch that is already on does not count as a
  // change.
  musicWasOn_ = isMusicOn();
  start(playNextBGM());
}

void AudioPlayer::onUpdate() {
  const bool on = isMusicOn();
  // `exchange` stores the new state and yields the old, so the code below runs only on a change.
  if (std::exchange(musicWasOn_, on) == on || !bgmPlayer) {
    return;
  }
  if (on) {
    playIfAllowed();
  } else {
    bgmPlayer->pause();
  }
}

// Looks once a second, so a finished clip may be followed by up to about a second of silence.
Routine AudioPlayer::playNextBGM() {
  while (bgmPlayer) {
    if (enableMusic && !bgmPlayer->isPlaying()) {
      loadBGM();
    }
    co_await seconds(kWatchSeconds);
  }
}

void AudioPlayer::loadBGM() {
  if (!bgmPlayer || bgm.empty()) {
    return;
  }
  // A list of two clips would make `at` throw for plain levels, whose index is 2.
  bgmPlayer->setClip(bgm.size() == 1 ? bgm.front() : bgm.at(musicOfLevel()));
  playIfAllowed();
}

void AudioPlayer::toggleBGM() {
  // Goes by what is playing, not by `enableMusic`. With the saved switch off, this enables the
  // music but `playIfAllowed` still keeps it silent.
  enableMusic = !bgmPlayer->isPlaying();
  if (enableMusic) {
    playIfAllowed();
  } else {
    bgmPlayer->pause();
  }
}

void AudioPlayer::playIfAllowed() {
  if (enableMusic && bgmPlayer->clip() && !bgmPlayer->isPlaying() && isMusicOn()) {
    bgmPlayer->play();
  }
}

}  // namespace quillby
