/*
 * Checks which sounds and music play when the switches, the toggles and a level's goals change.
 * Every test builds a Driver whose bench adds an AudioPlayer to an otherwise bare scene, and then
 * reads what the driver's audio has recorded or whether the music player is running.
 */
#include "data/audio_player.h"

#include "data/game_data_manager.h"
#include "data/level/level_goals.h"
#include "playtest/driver/driver.h"

namespace quillby {
namespace {

using testing::ElementsAre;

struct Referee : Component, LevelGoals {};

Driver startMenu() {
  return Driver({.bench = [](Object& scene) { AudioPlayer::addTo(scene, {"music_menu"}); }});
}

// The second click comes while the first still rests and is dropped, but pet_10 is another sound
// and plays. After 0.2 seconds the click may play again. Neither level_win nor level_lose is
// recorded, as the switch and then the toggle are off.
TEST(AudioPlayer, AnEffectRestsForAMomentAndObeysTheSwitchAtOnce) {
  Driver game = startMenu();
  AudioPlayer& audio = *AudioPlayer::current;
  audio.button_click.play();
  audio.button_click.play();
  audio.PetSounds[10].play();
  game.wait(0.2f);
  GameDataManager::Instance->ChangeSoundState(false);
  audio.level_win.play();
  GameDataManager::Instance->ChangeSoundState(true);
  audio.button_click.play();
  audio.toggleFX();
  audio.level_lose.play();
  EXPECT_THAT(game.audio().sounds, ElementsAre("button_click", "pet_10", "button_click"));
}

TEST(AudioPlayer, MusicFollowsTheSwitchAndTheToggle) {
  Driver game = startMenu();
  AudioPlayer& audio = *AudioPlayer::current;
  const auto playsAfter = [&](float duration) {
    game.wait(duration);
    return audio.bgmPlayer->isPlaying();
  };
  EXPECT_TRUE(playsAfter(0.1f));
  GameDataManager::Instance->ChangeMusicState(false);
  EXPECT_FALSE(playsAfter(0.1f));
  audio.toggleBGM();
  EXPECT_FALSE(playsAfter(2));
  GameDataManager::Instance->ChangeMusicState(true);
  EXPECT_TRUE(playsAfter(0.1f));
  audio.toggleBGM();
  EXPECT_FALSE(playsAfter(2));
  audio.toggleBGM();
  audio.bgmPlayer->pause();
  // Nothing in the test resumes the paused music, so the player itself has to within 1.1 seconds.
  EXPECT_TRUE(playsAfter(1.1f));
}

TEST(AudioPlayer, ALevelsGoalsChooseItsMusic) {
  const std::vector<std::pair<LevelGoals, const char*>> cases = {
      {{.isUpMonsterGame = true, .isBossGame = true}, "music_boss"},
      {{.isRandomMonsterGame = true}, "music_monster"},
      {{}, "music_level"}};
  // The first case sets two goals at once, and the boss decides.
  for (const auto& [goals, music] : cases) {
    Driver game({.bench = [&](Object& scene) {
      AudioPlayer::addTo(scene, {"music_boss", "music_monster", "music_level"});
      static_cast<LevelGoals&>(scene.addChild("board").add<Referee>()) = goals;
    }});
    game.step(2);
    EXPECT_EQ(game.audio().music, music);
  }
}

}  // namespace
}  // namespace quillby
