/*
 * Links the sound and music buttons to the audio player's settings. FXToggle looks up the player
 * and its four buttons once and sets isScriptBroken if one is absent, after which its other
 * methods return at once. A click travels from FXTracker to slaveClick, which changes the setting,
 * swaps the visible button and then raises switched.
 */
#include "level_ui/behaviours/fx_toggle.h"

#include "data/audio_player.h"
#include "engine/qvx_utils.h"

namespace quillby {
namespace {

template <class T>
T* componentOf(std::string_view objectName) {
  // Gives null when no object has this name, which the callers take as a broken setup.
  const Object* holder = scenes::find(objectName);
  return holder != nullptr ? holder->getBelow<T>() : nullptr;
}

void showSwitch(Object& on, Object& off, bool isOn) {
  on.setActive(isOn);
  off.setActive(!isOn);
}

}  // namespace

void FXToggle::initMe() {
  ap = componentOf<AudioPlayer>(QVXUtils::gmPanelName);
  FxOn = object().findBelow("FX Button on");
  FxOff = object().findBelow("FX Button off");
  MusicOn = object().findBelow("Music Button on");
  MusicOff = object().findBelow("Music Button off");
  if (!ap) {
    logging::warn("Cannot find game manager script! revise the FXtoggle script!");
    isScriptBroken = true;
  }
  if (!FxOn || !FxOff || !MusicOn || !MusicOff) {
    logging::warn("You changed the \"Sound Button\" game object! revise the FXtoggle script!");
    isScriptBroken = true;
  }
  setDefaultOptions();
}

void FXToggle::setDefaultOptions() const {
  if (isScriptBroken) {
    return;
  }
  showSwitch(*FxOn, *FxOff, ap->enableSoundFX);
  // Without background music there is nothing to switch, so both music buttons disappear.
  if (ap->bgm.empty()) {
    MusicOn->hide();
    MusicOff->hide();
  } else {
    showSwitch(*MusicOn, *MusicOff, ap->enableMusic);
  }
}

void FXToggle::slaveClick(soundButtonType type) {
  if (isScriptBroken) {
    return;
  }
  if (type == soundButtonType::FX_ON || type == soundButtonType::FX_OFF) {
    // The button names the state being left: clicking FX_OFF turns the effects on, and FX_ON turns
    // them off.
    ap->enableSoundFX = type == soundButtonType::FX_OFF;
    showSwitch(*FxOn, *FxOff, ap->enableSoundFX);
  } else {
    showSwitch(*MusicOn, *MusicOff, type == soundButtonType::MUSIC_OFF);
    ap->toggleBGM();
  }
  switched.raise(type);
}

void FXTracker::onCreate() {
  myMaster = componentOf<FXToggle>("Sound Buttons");
  if (!myMaster) {
    logging::warn("You changed the \"Sound Button\" game object! revise the FXTracker script!");
    isScriptBroken = true;
  }
}

void FXTracker::onPointerClick() {
  if (!isScriptBroken) {
    myMaster->slaveClick(IamA);
  }
}

}  // namespace quillby
