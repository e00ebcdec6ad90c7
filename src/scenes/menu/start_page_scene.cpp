/*
 * Builds a page with the title garden, the logo and three buttons. The start button calls
 * StartPage, which sits on the audio object, while the other two carry their own component for
 * leaving the page.
 */
#include "scenes/menu/start_page_scene.h"

#include "data/audio_player.h"
#include "map/menu/start_pages.h"
#include "scenes/kit/widgets.h"
#include "scenes/menu/title_art.h"

namespace quillby {

void buildStartPageScene(Object& scene) {
  using namespace widgets;
  auto& page = AudioPlayer::addTo(scene, {"music_menu"}).object().add<StartPage>();
  Object& root = *interfaceRoot(scene);
  buildTitleGarden(root);
  buildLogo(root);
  button(root, "start", {.text = "Start", .width = 260, .height = 80, .at = {0, -60}})
      ->onClick(page, &StartPage::startButtonClick);
  button(root, "menu", {.text = "Menu", .hue = Hue::Blue, .at = {0, -160}})
      ->object()
      .add<LoadThisLevel>()
      .sceneName = "LoadScene";

  const auto toMap = button(root, "map", {.text = "Map", .hue = Hue::Blue, .at = {0, -240}});
  auto& select = toMap->object().add<testLevelSelect>();
  // The component is given the caption of the very button it sits on.
  select.levelLabel = toMap->object().child("label").require<Label>();
  toMap->onClick(select, &testLevelSelect::levelButtonclick);
}

}  // namespace quillby
