/*
 * Lays out the title page and the frames of the three pet pages, and stores in MainButton the
 * objects that it works with later. Small local builders make the parts that pages share, such as
 * the purse, the corner button and the play button, and take the action of a click as a pointer to
 * a member of MainButton. Each page hangs its controls on bars pinned to the top or bottom edge.
 * The pet pages start hidden. The main page stays visible and also creates the reset dialog, which
 * hangs under the root instead of the page.
 */
#include "scenes/menu/menu_pages.h"

#include "data/audio_player.h"
#include "level_ui/counters.h"
#include "map/economy/heart_ui_manager.h"
#include "map/menu/main_button.h"
#include "scenes/kit/widgets.h"
#include "scenes/menu/menu_dialogs.h"
#include "scenes/menu/title_art.h"

namespace quillby {
namespace {

using namespace widgets;

// Shared by the corner button, the hearts and the coins, which keeps them in one line on each page
// that has them.
constexpr float kTopRow = 364;
// Clear of the banner at the screen's lower edge.
constexpr float kBottomRow = -306;

// Turns a whole counter into one button. The plus is only its picture, and its own collider is
// switched off so that it does not take the tap from the larger area. For the hearts, 126 wide,
// the plus is centred at x = 65 and the clickable area is 162 wide.
Button& asPlusButton(Object& counterObject, float width) {
  roundButton(counterObject, "plus", {.icon = "icon_plus", .size = 34, .at = {width / 2 + 2, 0}})
      ->object()
      .require<BoxCollider>()
      .setEnabled(false);
  return *clickable(counterObject, {width + 36, 48});
}

/// The hearts and the coins, which lead to their shops.
void buildPurse(Object& top, MainButton& menu) {
  constexpr float kHeartsWidth = 126;
  constexpr float kCoinsWidth = 146;
  const auto countdown =
      counter(top, "hearts", {.icon = "icon_heart", .width = kHeartsWidth, .at = {-58, kTopRow}});
  // The counter helper returns the label inside the counter, so the parent of that label is the
  // counter itself. Here that label shows the countdown, and the number of hearts gets a label of
  // its own on the icon.
  Object& hearts = *countdown->object().parent();
  auto& clock = hearts.add<HeartUIManager>();
  clock.heart_cd = countdown;
  clock.heart_num =
      label(hearts.child("icon"), "count", "", {.style = kNumberText, .size = 21, .at = {0, 1}});
  asPlusButton(hearts, kHeartsWidth).onClick(menu, &MainButton::OpenHeartShop);

  const auto coins = counter(top, "coins", {.width = kCoinsWidth, .at = {134, kTopRow}});
  coins->object().add<CoinNumber>();
  coins->style.fit.x -= 14;
  asPlusButton(*coins->object().parent(), kCoinsWidth).onClick(menu, &MainButton::OpenShop);
}

Ref<Button> cornerButton(Object& top, const char* name, const char* icon) {
  return roundButton(top, name,
                     {.icon = icon, .hue = Hue::Blue, .size = 56, .at = {-202, kTopRow}});
}

// The action is a parameter because the title page and the room start play through different
// methods of the menu.
Object& playButton(Object& parent, MainButton& menu, void (MainButton::*action)(), float y) {
  const auto play =
      button(parent, "play",
             {.text = "Play", .icon = "icon_play", .width = 260, .height = 84, .at = {0, y}});
  play->onClick(menu, action);
  pulse(play->object());
  return play->object();
}

// Needs the root as well as the bottom bar, because the reset dialog must not become a child of
// the row, where it would be pinned and laid out with the buttons.
void buildButtonRow(Object& bottom, Object& root, MainButton& menu) {
  Object& row = bottom.addChild("buttons", {0, kBottomRow});
  row.add<GridLayout>(Vec2(74, 0));
  const auto add = [&row](const char* name, const char* icon, Hue hue) {
    return wiggling(roundButton(row, name, {.icon = icon, .hue = hue, .size = 62}));
  };
  // The menu keeps the sprite on the music and sound buttons, not the buttons themselves, so the
  // child named "icon" has to exist on both.
  const auto iconOf = [](Button& button) -> Sprite& {
    return button.object().child("icon").require<Sprite>();
  };
  menu.musicbutton =
      iconOf(add("music", "sound_02", Hue::Blue)->onClick(menu, &MainButton::MusicButton));
  menu.soundbutton =
      iconOf(add("sound", "sound_01", Hue::Blue)->onClick(menu, &MainButton::SoundButton));
  add("shop", "icon_shop", Hue::Cream)->onClick(menu, &MainButton::OpenShop);
  add("share", "icon_share", Hue::Orange)->onClick(menu, &MainButton::RatingButton);
  menu.moreButton =
      add("more", "icon_apps", Hue::Cream)->onClick(menu, &MainButton::MoreButton).object();
  // The dialog is built once, when this closure is created, and a click only shows it. The closure
  // holds a reference, so the dialog must live as long as the button.
  add("reset", "icon_trash", Hue::Pink)->onClick([&question = buildResetPanel(root, menu)] {
    AudioPlayer::current->button_click.play();
    question.show();
  });
  // The layout was added while the row was still empty, so it is run again now that all six
  // buttons are there. At a step of 74, buttons of size 62 have gaps of 12 between them.
  row.require<GridLayout>().reposition();
}

// The page is hidden from the start, and whoever shows it does so through the field that the
// caller stores. The bar must keep the name "top", by which buildPetPageFrames finds it again to
// add the purse.
Object& petPage(Object& root, const char* name, MainButton& menu, void (MainButton::*back)()) {
  Object& page = root.addChild(name);
  page.hide();
  page.addChild("backdrop").add<Backdrop>("backdrop_room");
  Object& top = *pinned(page, "top", Edge::Top);
  top.sortingOrder = order::kHud;
  cornerButton(top, "back", "icon_back")->onClick(menu, back);
  return page;
}

}  // namespace

void buildMainPage(Object& root, MainButton& menu) {
  Object& page = root.addChild("MainPanel");
  menu.MainPanel = page;
  buildTitleGarden(page);
  buildLogo(page);
  buildTitleCast(page);
  Object& top = *pinned(page, "top", Edge::Top);
  // Reads the menu's audio at the time of the click, so that field has to be set before the player
  // can tap, not before this page is built.
  cornerButton(top, "exit", "icon_exit")->onClick([&menu] {
    menu.ap->button_click.play();
    menu.Exit_game();
  });
  buildPurse(top, menu);
  Object& bottom = *pinned(page, "bottom", Edge::Bottom);
  playButton(bottom, menu, &MainButton::PlayButton, -220);
  buildButtonRow(bottom, root, menu);
}

// Only the room gets a purse and a bottom bar here. The other two frames differ just in their name
// and in where their back button leads.
void buildPetPageFrames(Object& root, MainButton& menu) {
  Object& room = petPage(root, "RoomPanel", menu, &MainButton::Back_MainPanel);
  menu.RoomPanel = room;
  buildPurse(room.child("top"), menu);
  Object& bottom = *pinned(room, "bottom", Edge::Bottom);
  bottom.sortingOrder = order::kHud;
  playButton(bottom, menu, &MainButton::RoomPlayButton, -310);
  menu.PetPanel = petPage(root, "PetPanel", menu, &MainButton::Back_PetPanel);
  menu.BuyPetsPanel = petPage(root, "BuyPetsPanel", menu, &MainButton::Back_BuyPetPanel);
}

}  // namespace quillby
