#include "data/game_data_manager.h"
#include "goals/winning_conditions.h"
#include "level_ui/behaviours/fx_toggle.h"
#include "level_ui/click.h"
#include "level_ui/dialog_animation.h"
#include "level_ui/game_ui_manager.h"
#include "level_ui/small_behaviours.h"
#include "scenes/kit/widgets.h"
#include "scenes/level/ui/level_panels.h"

namespace quillby {
namespace {

using namespace widgets;

/// Brings the bar of switches in as the pause opens, and puts it away as it closes.
class SwitchBar : public GEAControlrLevel {
 public:
  void onEnable() override { ToggleBottomLeft(); }
  void onDisable() override { hideAllGUI(); }
};

/// The size of the pause's dialogs. The banner ad of a paused level runs along the bottom of each:
/// at the window's edge it would cover the boosters' counts, and the board leaves the shelf no room
/// to rise over it.
constexpr Vec2 kPageSize{400, 440};
constexpr float kBannerRow = 38 + kBannerHeight / 2 - kPageSize.y / 2;

/// The pause's dialogs take turns over one veil, so that the level does not flash between them.
Object& page(Object& panel, std::string name, DialogOptions options) {
  options.order = 0;
  options.close = true;
  options.width = kPageSize.x;
  options.height = kPageSize.y;
  Object& object = *dialog(panel, std::move(name), options);
  object.child("veil").hide();
  bannerDock(object, {0, kBannerRow}, kPageSize.x - 50);
  return object;
}

/// `name` is the one by which `FXToggle` knows the pair.
GameUIManager::TwoStates buildSwitch(Object& group, const char* caption, std::string_view name,
                                     const char* icon, Vec2 at, soundButtonType on,
                                     soundButtonType off) {
  const Toggle pair = soundSwitch(group, caption, {.icon = icon, .caption = caption, .at = at});
  const auto track = [name](Object& half, soundButtonType type) -> Object& {
    half.name = fmt::format("{} Button {}", name, half.name);
    half.add<FXTracker>().IamA = type;
    return half;
  };
  return {track(pair.on->object(), on), track(pair.off->object(), off)};
}

/// The switches act on the level's audio, and the interface's manager then saves the choice.
void buildSwitches(Object& menu, GameUIManager& gum) {
  using enum soundButtonType;
  Object& group = menu.addChild("Sound Buttons");
  group.add<FXToggle>().switched.subscribe(gum, [&gum](soundButtonType type) {
    if (type == MUSIC_ON || type == MUSIC_OFF) {
      gum.ToggleBGMOnClick();
    } else {
      gum.ToggleSoundOnClick();
      // Heard only when the sound has come back.
      playClick(AudioPlayer::current->button_click_select);
    }
  });
  gum.BGMButtons =
      buildSwitch(group, "Music", "Music", "icon_music", {-64, 110}, MUSIC_ON, MUSIC_OFF);
  gum.SoundButtons = buildSwitch(group, "Sound", "FX", "icon_sound", {64, 110}, FX_ON, FX_OFF);
}

Object& buildMenu(Object& panel, GameUIManager& gum) {
  Object& menu = page(panel, "PauseMenu", {.title = "Paused"});
  sprite(menu, "well", "inset", {.size = Vec2(290, 132), .at = {0, 96}});
  buildSwitches(menu, gum);
  button(menu, "Resume",
         {.text = "Resume", .icon = "icon_play", .width = 250, .height = 70, .at = {0, -22}})
      ->onClick(gum, &GameUIManager::hidePausePanel);
  closeButtonOf(menu)->onClick(gum, &GameUIManager::hidePausePanel);
  menu.show();
  return menu;
}

/// The title, picture and text of the question to leave, before the level is won and after.
struct LeavingWords {
  const char* title;
  const char* heart;
  const char* text;
};
constexpr LeavingWords kGivingUp{"Give up?", "heart_big_sad",
                                 "If you leave now,\nyou will lose a heart."};
constexpr LeavingWords kGivingUpWithoutHearts{"Give up?", "heart_big_sad",
                                              "If you leave now,\nthis level is lost."};
constexpr LeavingWords kLeavingAWin{"Leave now?", "heart_big",
                                    "Your win is saved,\nand your heart is kept."};
constexpr LeavingWords kLeavingAWinWithoutHearts{"Leave now?", "heart_big", "Your win is saved."};

/// Once the level is won, leaving keeps the win and costs no heart, and the question says so; a
/// level played with no heart left costs none either, and has none to keep.
void askAboutLeaving(Object& question, const GameUIManager& gum) {
  const bool hasHeart = GameDataManager::Instance->getHeartNum() > 0;
  const LeavingWords& words = gum.wc->isWonAsItStands()
                                  ? (hasHeart ? kLeavingAWin : kLeavingAWinWithoutHearts)
                                  : (hasHeart ? kGivingUp : kGivingUpWithoutHearts);
  titleOf(question)->text = words.title;
  question.child("heart").require<Sprite>().set(words.heart);
  question.child("text").require<Label>().text = words.text;
}

Object& buildExitQuestion(Object& panel, Object& menu, GameUIManager& gum) {
  Object& question =
      page(panel, "ExitGamePanel", {.title = kGivingUp.title, .ribbon = "ribbon_blue"});
  Object& light =
      sprite(question, "light", "glow", {.size = Vec2(280, 220), .at = {0, 90}})->object();
  light.hide();
  gum.whiteBG = {light};
  bob(sprite(question, "heart", kGivingUp.heart, {.at = {0, 90}})->object(), 4);
  label(question, "text", kGivingUp.text, {.size = 22, .at = {0, -22}});
  button(question, "Leave", {.text = "Leave", .hue = Hue::Pink, .width = 150, .at = {-82, -102}})
      ->onClick(gum, &GameUIManager::ExitGame);
  const auto playOn = [&gum, &menu, &question, &light] {
    GameUIManager::hideWhiteBG(light);
    question.hide();
    menu.show();
    gum.hidePausePanel();
    gum.ExitPanelClose();
  };
  button(question, "Stay", {.text = "Stay", .width = 150, .at = {82, -102}})->onClick(playOn);
  closeButtonOf(question)->onClick(playOn);
  return question;
}

}  // namespace

void buildPausePanel(Object& root, GameUIManager& gum) {
  // Above the continue offer and the tutorial, over which the back key may open it.
  gum.PanelBG = screenCover(root, "PanelBG", {.order = order::kNotice});
  Object& panel = root.addChild("PausePanel");
  panel.sortingOrder = order::kNotice;
  panel.hide();
  gum.PausePanel = panel;

  Object& menu = buildMenu(panel, gum);
  panel.add<SwitchBar>().PauseButtons =
      menu.child("Sound Buttons").add<DialogMotion>(DialogMotion::Style::Pop);
  Object& question = buildExitQuestion(panel, menu, gum);
  button(menu, "Quit",
         {.text = "Quit",
          .icon = "icon_map",
          .hue = Hue::Pink,
          .width = 210,
          .height = 58,
          .at = {0, -102}})
      ->onClick(menu.add<SelfHide>(), &SelfHide::Hide)
      .onClick([&gum, &question] {
        playClick(AudioPlayer::current->button_click_ok);
        askAboutLeaving(question, gum);
        question.show();
        gum.showWhiteBG(0);
      });
}

}  // namespace quillby
