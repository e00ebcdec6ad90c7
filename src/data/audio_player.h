#pragma once

#include "platform/platform.h"

namespace quillby {

/// The sound of a scene: its music, which it keeps playing, and the game's effects by name. The
/// player's saved switches act on both at once.
class AudioPlayer : public Component {
 public:
  /// An effect that does not play again within a tenth of a second, so that a cascade does not
  /// pile it up.
  struct customAudio {
    customAudio() = default;
    explicit customAudio(const char* clipName) : audioClip(clipName) {}

    /// Plays through the scene's player.
    void play();
    void play_withoutGM(Ref<AudioPlayer> audioPlayer);
    Routine coolDown(float timer);

    AudioClip audioClip;
    bool canPlay = true;
  };

  /// The player of the running scene.
  static inline Ref<AudioPlayer> current;
  /// Makes a scene's player with its sources. `music` is one clip's name, or a level's three.
  static AudioPlayer& addTo(Object& parent, const std::vector<std::string>& music);

  Ref<AudioSource> player;
  Ref<AudioSource> bgmPlayer;
  bool enableMusic = true;
  /// One clip, or in a level three: for bosses and bears, for monsters, and for the rest.
  std::vector<AudioClip> bgm;
  bool enableSoundFX = true;

  customAudio gameOverSoundFx{"gameOverSoundFx"};
  customAudio switchSoundFx{"switchSoundFx"};
  customAudio DropSoundFx{"DropSoundFx"};
  customAudio matchSoundFx{"matchSoundFx"};
  customAudio specialMatchSoundFx{"specialMatchSoundFx"};
  customAudio badMoveSoundFx{"badMoveSoundFx"};
  customAudio arrowSoundFx{"arrowSoundFx"};
  customAudio bombSoundFx{"bombSoundFx"};
  customAudio matchFiveSoundFx{"matchFiveSoundFx"};
  customAudio matchSixSoundFx{"matchSixSoundFx"};
  customAudio rockPanelHitFx{"rockPanelHitFx"};
  customAudio chocolatePanelHitFx{"chocolatePanelHitFx"};
  customAudio frostPanelHitFx{"frostPanelHitFx"};
  customAudio shadedPanelHitFx{"shadedPanelHitFx"};
  customAudio icePanelHitFx{"icePanelHitFx"};
  customAudio lockedPanelHitFx{"lockedPanelHitFx"};
  customAudio convertingSpecialFx{"convertingSpecialFx"};
  customAudio treasureCollectedFx{"treasureCollectedFx"};
  customAudio treasureLostFx{"treasureLostFx"};
  customAudio comboLowFx{"comboLowFx"};
  customAudio comboMidFx{"comboMidFx"};
  customAudio comboHighFx{"comboHighFx"};
  customAudio comboHighestFx{"comboHighestFx"};
  customAudio misssionComplateOne{"misssionComplateOne"};
  customAudio transitionsStar{"transitionsStar"};
  customAudio noMoveOrNoTime{"noMoveOrNoTime"};
  customAudio button_click_ok{"button_click_ok"};
  customAudio button_click_canel{"button_click_canel"};
  customAudio button_click_select{"button_click_select"};
  customAudio coin_use{"coin_use"};
  customAudio level_lose{"level_lose"};
  customAudio level_win{"level_win"};
  customAudio panel_up{"panel_up"};
  customAudio panel_down{"panel_down"};
  customAudio Produce_fanwei{"Produce_fanwei"};
  customAudio Produce_tongpei{"Produce_tongpei"};
  customAudio Produce_zhixian{"Produce_zhixian"};
  customAudio get_OneStar{"get_OneStar"};
  customAudio piece_get{"piece_get"};
  customAudio addMove{"addMove"};
  customAudio game_prop1{"game_prop1"};
  customAudio game_prop2{"game_prop2"};
  customAudio game_prop3{"game_prop3"};
  customAudio game_prop4{"game_prop4"};
  customAudio game_prop5{"game_prop5"};
  customAudio game_merge{"game_merge"};
  customAudio randomMonster_move{"randomMonster_move"};
  customAudio game_jarin{"game_jarin"};
  customAudio button_click{"button_click"};
  customAudio Lucky_get{"Lucky_get"};
  customAudio girl_happy{"girl_happy"};
  customAudio girl_fail{"girl_fail"};
  customAudio girl_idle{"girl_idle"};
  customAudio girl_combo{"girl_combo"};
  customAudio game_bearHit{"game_bearHit"};
  customAudio game_bearDead{"game_bearDead"};
  customAudio game_bearAttack{"game_bearAttack"};
  customAudio game_petmagic{"game_petmagic"};
  customAudio game_reward{"game_reward"};
  customAudio egg_sleep{"egg_sleep"};
  customAudio egg_shake{"egg_shake"};
  customAudio pet_fly{"pet_fly"};
  customAudio pet_comeIn{"pet_comeIn"};
  customAudio resetBoardRecover{"resetBoardRecover"};
  customAudio resetBoardRelease{"resetBoardRelease"};
  customAudio chongwuchoujiang{"chongwuchoujiang"};
  customAudio snowMonster_Applaud{"snowMonster_Applaud"};
  customAudio snowMonster_Release{"snowMonster_Release"};
  customAudio flipSlate_Turn{"flipSlate_Turn"};
  customAudio BonusTime{"BonusTime"};
  /// Each pet's voice.
  std::vector<customAudio> PetSounds = petVoices();

  void onCreate() override;
  void onStart() override;
  void onUpdate() override;

  /// Chooses the scene's music, and starts it if music is allowed.
  void loadBGM();
  void toggleBGM();
  void toggleFX() { enableSoundFX = !enableSoundFX; }

 private:
  static std::vector<customAudio> petVoices();
  /// Starts the music again whenever it is found silent.
  Routine playNextBGM();
  void playIfAllowed();

  bool musicWasOn_ = false;
};

}  // namespace quillby
