#include "level_ui/click.h"
#include "level_ui/game_ui_manager.h"
#include "scenes/kit/widgets.h"
#include "scenes/level/ui/level_panels.h"

namespace quillby {
namespace {

using namespace widgets;

/// The pause's dialogs take turns over one veil, so that the level does not flash between them.
Object& page(Object& panel, std::string name, DialogOptions options) {
  options.order = 0;
  options.close = true;
  options.at = {0, 20};
  Object& object = *dialog(panel, std::move(name), options);
  object.child("veil").hide();
  return object;
}

GameUIManager::TwoStates buildSwitch(Object& menu, std::string name, RoundButtonOptions look,
                                     GameUIManager& gum, void (GameUIManager::*flip)()) {
  label(menu, "caption", name, {.size = 18, .at = look.at - Vec2(0, 50)});
  look.hue = Hue::Blue;
  look.size = 72;
  const Toggle pair = toggle(menu, std::move(name), look);
  pair.on->onClick(gum, flip);
  pair.off->onClick(gum, flip);
  return {pair.on->object(), pair.off->object()};
}

Object& buildMenu(Object& panel, GameUIManager& gum) {
  Object& menu = page(panel, "PauseMenu", {.title = "Paused", .width = 360, .height = 400});
  sprite(menu, "well", "inset", {.size = Vec2(290, 132), .at = {0, 76}});
  gum.BGMButtons = buildSwitch(menu, "Music", {.icon = "icon_music", .at = {-64, 90}}, gum,
                               &GameUIManager::ToggleBGMOnClick);
  gum.SoundButtons = buildSwitch(menu, "Sound", {.icon = "icon_sound", .at = {64, 90}}, gum,
                                 &GameUIManager::ToggleSoundOnClick);
  button(menu, "Resume",
         {.text = "Resume", .icon = "icon_play", .width = 250, .height = 70, .at = {0, -42}})
      ->onClick(gum, &GameUIManager::hidePausePanel);
  closeButtonOf(menu)->onClick(gum, &GameUIManager::hidePausePanel);
  menu.show();
  return menu;
}

Object& buildExitQuestion(Object& panel, Object& menu, GameUIManager& gum) {
  Object& question =
      page(panel, "ExitGamePanel",
           {.title = "Give up?", .ribbon = "ribbon_blue", .width = 380, .height = 400});
  bob(sprite(question, "heart", "heart_big_sad", {.at = {0, 66}})->object(), 4);
  label(question, "text", "If you leave now,\nyou will lose a heart.",
        {.size = 22, .at = {0, -46}});
  button(question, "Leave", {.text = "Leave", .hue = Hue::Pink, .width = 150, .at = {-82, -128}})
      ->onClick(gum, &GameUIManager::ExitGame);
  const auto playOn = [&gum, &menu, &question] {
    question.hide();
    menu.show();
    gum.hidePausePanel();
    gum.ExitPanelClose();
  };
  button(question, "Stay", {.text = "Stay", .width = 150, .at = {82, -128}})->onClick(playOn);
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
  Object& question = buildExitQuestion(panel, menu, gum);
  button(menu, "Quit",
         {.text = "Quit",
          .icon = "icon_map",
          .hue = Hue::Pink,
          .width = 210,
          .height = 58,
          .at = {0, -122}})
      ->onClick([&menu, &question] {
        playClick(AudioPlayer::current->button_click_ok);
        menu.hide();
        question.show();
      });
}

}  // namespace quillby
