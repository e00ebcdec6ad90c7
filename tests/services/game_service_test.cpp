/*
 * Checks what the game reports to the game service and what it shows of it, and the texts it
 * shares. reportAll() sends every kind of report, progress() reads the achievements back, and
 * signIn() goes through the map's button to the panel that the other taps need. Several tests
 * restart the game or change its scene to see what outlives that.
 */
#include "platform/outside/game_service.h"

#include "data/game_data_manager.h"
#include "playtest/driver/driver.h"
#include "services/social/google_friends_list.h"
#include "services/social/submit_achievement.h"

namespace quillby {
namespace {

void reportAll(int winsInARow) {
  SubmitAchievement& reporter = *SubmitAchievement::Instance();
  reporter.submitLevelNumber();
  reporter.submitStarsNumber();
  reporter.submitLevelStar();
  reporter.submitBeatDragonTimes();
  reporter.submitPassLevelUseTenStep();
  // The only report whose value comes from the caller; the others take no argument.
  reporter.submitPassFiveLevel(winsInARow);
  reporter.Leaderboards();
}

std::vector<int> progress() {
  std::vector<int> all;
  for (int number = 1; number <= 15; ++number) {
    // The numbers are padded to two digits, from 01 to 15, so the entry at index 0 belongs to
    // achievement 01.
    all.push_back(GameService::progressOf(fmt::format("quillby-achieve-{:02}", number)));
  }
  return all;
}

void signIn(Driver& game) {
  game.tap("gameCentre");
  game.tap("signIn");
  game.waitFor("GameCenterPanel");
}

TEST(GameService, KeepsWhatIsReportedAfterSigningInAndShowsItInTheNextRun) {
  Driver game({.scene = "map", .level = 50, .stored = {{"BeatDragonTimes", 3}}});
  const auto earn = [] {
    GameDataManager::Instance->setLevelNum(7);
    store::setInt("SnowTotalNumber", 60);
  };
  earn();
  reportAll(5);
  signIn(game);
  // Reports made before signing in are dropped and not sent later, so all are still 0.
  EXPECT_THAT(progress(), testing::Each(0));

  reportAll(4);
  EXPECT_THAT(progress(),
              testing::ElementsAre(70, 14, 7, 100, 60, 30, 20, 0, 100, 0, 0, 50, 0, 100, 0));

  game.restart();
  // No second sign-in: after the restart this button leads straight to the panel.
  game.tap("gameCentre");
  game.tap("GameCenterPanel/achievements");
  // Three of the values above are 100, at the fourth, ninth and fourteenth place; only those count
  // as unlocked.
  EXPECT_EQ(game.text("Achievements/dialog/count"), "3 of 15 unlocked");
  game.back();
  game.wait(1);
  game.tap("GameCenterPanel/leaderboards");
  // The two boards show the level 7 and the total of 60 that earn() set.
  EXPECT_EQ(game.text("0/row/score"), "7");
  EXPECT_EQ(game.text("1/row/score"), "60");
  game.tap("Leaderboards/dialog/close");
  game.wait(1);
  game.tap("GameCenterPanel/friends");
  game.wait(1);
  EXPECT_EQ(game.text("FriendsPanel/count"), "0 friends");
}

TEST(GameService, ShowsTheFriendsAndThePictureThatTheServiceReports) {
  Driver game({.scene = "map"});
  const auto picture =
      std::make_shared<Image>(Image{122, 244, std::vector<std::uint8_t>(122 * 244 * 4)});
  // Set before signing in, so that the panel finds the picture and the friends when it opens.
  GameService::Instance->localPlayer.picture = picture;
  GameService::Instance->friends = {{"Ann", picture}, {"Bo", nullptr}};
  signIn(game);
  game.wait(1);
  const Vec3 scale = game.require("GameCenterPanel/avatar").localScale;
  // The picture is twice as tall as it is wide, so its scale must be twice as large across as
  // upwards for the avatar to come out square.
  EXPECT_FLOAT_EQ(scale.x * 122, scale.y * 244);

  game.tap("GameCenterPanel/friends");
  game.wait(1);
  const auto rows = game.require("FriendsPanel/list/content").children();
  ASSERT_EQ(rows.size(), 2U) << "a second load replaces the first one's rows";
  EXPECT_EQ(rows[0]->child("Icon").require<Sprite>().image(), picture);
  EXPECT_EQ(rows[1]->child("name").require<Label>().text, "Bo");
  // Rows are numbered from 1, so the second friend has number 2.
  EXPECT_EQ(rows[1]->child("Number").require<Label>().text, "2");
  EXPECT_FALSE(game.isVisible("FriendsPanel/empty"));

  auto& list = *scenes::root().getBelow<GoogleFriendsList>();
  for (const std::size_t filled : {3U, 4U}) {
    // Adds one row to those already there, unlike a load from the service: two rows become three,
    // then four.
    list.OnFriendListLoadedTest();
    EXPECT_EQ(game.require("FriendsPanel/list/content").children().size(), filled);
    EXPECT_EQ(game.text("FriendsPanel/count"), fmt::format("{} friends", filled));
  }
}

TEST(Singleton, OutlivesScenesButIsNotMadeAgainOnceDestroyed) {
  Driver game({.scene = "LoadScene"});
  SubmitAchievement* first = SubmitAchievement::Instance();
  scenes::load("map");
  game.step(2);
  // Has to stop the test on failure, since the next line uses the old pointer.
  ASSERT_EQ(SubmitAchievement::Instance(), first);
  first->object().destroy();
  game.step();
  // Once destroyed, the instance stays null for the rest of the run; only a restart makes a new
  // one.
  EXPECT_EQ(SubmitAchievement::Instance(), nullptr);
  game.restart();
  EXPECT_NE(SubmitAchievement::Instance(), nullptr);
}

TEST(Sharing, ShowsTheTextAndCopiesIt) {
  for (const auto& [settings, text] :
       {std::pair{R"({"googleShareUrl": "https://example.org/q"})",
                  "I found a Cool Match Game,the link is https://example.org/q , I was on 1 "
                  "Stage. Wish play with you.Come join me!"},
        {"{}", "I found a Cool Match Game, I was on 1 Stage. Wish play with you.Come join me!"}}) {
    Driver game({.scene = "LoadScene", .settings = settings});
    game.tap("buttons/share");
    EXPECT_EQ(Desktop::current().clipboard, text);
    // The sheet must show exactly what was copied. Without an address in the settings, the words
    // about the link are left out of both.
    EXPECT_EQ(game.text("ShareSheet/dialog/text"), Desktop::current().clipboard);
  }
}

TEST(Sharing, TheProfileHasItsOwnTextWithTheLevelAfterTheChosenOne) {
  for (const auto& [settings, opening] :
       {std::pair{
            R"({"googleShareUrl": "https://example.org/q"})",
            "I found a Cool Bubble Game,the link is https://example.org/q, I was on 5 Stage."},
        {"{}", "I found a Cool Bubble Game, I was on 5 Stage."}}) {
    Driver game({.scene = "map", .level = 4, .settings = settings});
    // The profile's share button is on the panel that opens only after signing in.
    signIn(game);
    game.tap("GameCenterPanel/share");
    // Level 4 is given and the text says 5. Only the opening is compared, so the rest of the text
    // may change freely.
    EXPECT_THAT(Desktop::current().clipboard, testing::StartsWith(opening));
  }
}

}  // namespace
}  // namespace quillby
