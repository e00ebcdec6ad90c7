/*
 * Drives the loading screen, the main menu and the start page by taps, the back key and direct
 * calls to the menu's handlers. Pages take time to come and go, so the tests often wait before
 * they ask which are visible, and some press again during the movement. The welcome gift and the
 * music switch are checked again after a restart, as they must come from the store.
 */
#include "map/economy/economy_fixture.h"
#include "map/menu/main_button.h"
#include "platform/outside/desktop.h"
#include "platform/outside/reminders.h"

namespace quillby {
namespace {

// The names are joined without a separator, so two visible pages read as one word: the exit panel
// over the main page gives MainPanelExitPanel.
std::string shownPages(const Driver& game) {
  std::string shown;
  for (const char* page : {"MainPanel", "RoomPanel", "PetPanel", "BuyPetsPanel", "ExitPanel"}) {
    shown += game.isVisible(page) ? page : "";
  }
  return shown;
}

TEST(Loading, TheBarFillsByAHundredthAFrameBeforeTheMenuOpens) {
  Driver game;
  float shown = 0;
  while (scenes::currentName() == "loading") {
    const float value = the<Slider>().value();
    ASSERT_THAT(value - shown, testing::AllOf(testing::Ge(0), testing::Lt(0.0101f)));
    // At a hundredth a frame the bar needs about 100 frames; the limit of 110 ends the loop if the
    // bar gets stuck.
    ASSERT_LT(Time::frameCount(), 110);
    shown = value;
    game.step();
  }
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(scenes::currentName(), "LoadScene");
}

TEST(StartMenu, WelcomesAnInstallOnceAndAgainAfterAReset) {
  Driver game({.scene = "LoadScene"});
  game.step();
  const std::string firstStart = store::getString("MissionData");
  EXPECT_EQ(firstStart, "639171216000000000");
  game.restart(kHour);
  game.step();
  // The restart must not add the welcome coins again; erasing the save brings them back below.
  EXPECT_EQ(Purse::saved().coins, 2200);
  EXPECT_EQ(store::getString("MissionData"), firstStart);
  EXPECT_EQ(reminders::pending().size(), 1U);

  setCoins(77);
  game.tap("buttons/reset");
  game.tap("ResetPanel/keep");
  EXPECT_EQ(Purse::saved().coins, 77);
  game.tap("buttons/reset");
  game.tap("ResetPanel/erase");
  game.step(3);
  EXPECT_EQ(Purse::saved().coins, 2200);
  // Strings compare character by character, which agrees with the order in time only while both
  // values have the same number of digits.
  EXPECT_GT(store::getString("MissionData"), firstStart);
  EXPECT_EQ(reminders::pending().size(), 1U);
}

TEST(StartMenu, TheBackKeyStepsDownPageByPageToTheExitPanel) {
  Driver game({.scene = "LoadScene"});
  game.tap("MainPanel/bottom/play");
  the<MainButton>().PetButton();
  // Pressed before the pet page has finished coming in; the room must still end up as the one
  // visible page.
  game.back();
  game.wait(1);
  EXPECT_EQ(shownPages(game), "RoomPanel");

  the<MainButton>().PetButton();
  game.wait(0.6f);
  the<MainButton>().BuyPets();
  EXPECT_EQ(shownPages(game), "BuyPetsPanel");
  for (const char* page :
       {"PetPanel", "RoomPanel", "MainPanel", "MainPanelExitPanel", "MainPanel"}) {
    game.back();
    game.wait(1.1f);
    EXPECT_EQ(shownPages(game), page);
  }

  // Opened again while it is still leaving, the panel stays.
  game.back();
  game.back();
  // The first press opens the exit panel, the second sends it away and the third brings it back
  // before it has gone.
  game.back();
  game.wait(2);
  game.tap("ExitPanel/quit");
  EXPECT_TRUE(game.engine().isQuitting());
}

TEST(StartMenu, TheSwitchesClickOnlyWhenTheyGoOffAndAreKept) {
  Driver game({.scene = "LoadScene"});
  game.tap("buttons/music");
  EXPECT_TRUE(game.hasPlayed("button_click"));
  EXPECT_TRUE(game.audio().musicPaused);
  game.restart();
  game.wait(1);
  EXPECT_EQ(the<MainButton>().musicbutton->name(), "sound_04");

  game.audio().sounds.clear();
  game.tap("buttons/music");
  game.step();
  EXPECT_EQ(game.audio().music, "music_menu");
  EXPECT_FALSE(game.audio().musicPaused);
  EXPECT_THAT(game.audio().sounds, testing::IsEmpty());

  game.tap("buttons/sound");
  game.wait(1);
  game.tap("buttons/shop");
  // One click is heard, for switching the sound off; the shop button after it is silent.
  EXPECT_THAT(game.audio().sounds, testing::ElementsAre("button_click"));
  EXPECT_EQ(the<MainButton>().soundbutton->name(), "sound_03");
}

TEST(StartMenu, TheSocialHandlersClickOpenLinksAndCloseTheLoginNotice) {
  Driver game({.scene = "LoadScene"});
  auto& menu = the<MainButton>();
  // The test has not assigned a notice yet, so the handler must cope with having nothing to close.
  menu.CloseLoginOK();
  menu.FBLoginOk = scenes::create("notice");
  menu.CloseLoginOK();
  EXPECT_FALSE(game.isVisible("notice"));
  menu.OpenUrl("https://example.org/");
  EXPECT_THAT(Desktop::current().openedLinks, testing::ElementsAre("https://example.org/"));
  EXPECT_FALSE(game.hasPlayed("button_click"));
  menu.FBButton();
  EXPECT_TRUE(game.hasPlayed("button_click"));
}

TEST(StartMenu, TheBackKeyClosesTheProfileAndThenTheDrawer) {
  Driver game({.scene = "LoadScene"});
  game.tap("buttons/more");
  game.wait(0.5f);
  game.tap("tiles/profile");
  game.waitFor("LoginPanel");
  game.back();
  game.wait(1);
  EXPECT_FALSE(game.isVisible("LoginPanel"));
  EXPECT_TRUE(game.isVisible("MorePanel"));
  game.back();
  game.wait(1);
  EXPECT_FALSE(game.isVisible("MorePanel"));
  EXPECT_EQ(shownPages(game), "MainPanel");
  game.tap("top/exit");
  EXPECT_TRUE(game.isVisible("ExitPanel"));
}

TEST(StartMenu, StandsStillInTheBackgroundAndGreetsATapAfterwards) {
  Driver game({.scene = "LoadScene"});
  game.pause();
  EXPECT_EQ(Time::scale(), 0);
  game.resume();
  EXPECT_EQ(Time::scale(), 1);
  game.tapAt(game.screenPoint(game.require("MainPanel/heroine")));
  EXPECT_TRUE(game.hasPlayed("girl_happy"));
}

TEST(StartPage, ItsButtonsLoadTheirScenesAndTheBackKeyQuits) {
  Driver game({.scene = "StartPage"});
  for (const auto& [button, scene] :
       {std::pair("start", "LevelScene"), {"menu", "LoadScene"}, {"map", "map"}}) {
    game.tap(button);
    game.waitForScene(scene);
    // Returns to the start page for the next button, as each one leaves the scene.
    game.restart();
  }
  game.back();
  EXPECT_TRUE(game.engine().isQuitting());
}

}  // namespace
}  // namespace quillby
