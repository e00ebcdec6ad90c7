/*
 * Plays rewarded, interstitial and banner ads through the start menu and checks payment, events
 * and scene changes. Menu starts the game and gives the ads a second to load; the tests then call
 * the manager directly or tap the game's buttons, and let game time pass with wait(). The settings
 * choose which of the two ad services is on, since their rules for a skipped ad differ.
 */
#include "data/game_data.h"
#include "playtest/driver/driver.h"
#include "services/ads/mobile_ads_manager.h"
#include "services/sharing.h"

namespace quillby {
namespace {

// Each of the first two is named after the service it leaves on, not the one it switches off.
constexpr const char* kNetworkOnly = R"({"videoAdsEnabled": false})";
constexpr const char* kVideoOnly = R"({"adNetworkEnabled": false})";
constexpr const char* kNoAds = R"({"videoAdsEnabled": false, "adNetworkEnabled": false})";

// Looked up at every call, because each Menu runs a game of its own; one must be running.
MobileAdsManager& ads() {
  return *MobileAdsManager::Instance;
}

/// The start menu, with the ads loaded.
struct Menu : Driver {
  explicit Menu(const char* settings = "{}")
      : Driver({.scene = "LoadScene", .settings = settings, .inMemory = true}) {
    wait(1);
  }

  void openOffer() {
    tap("buttons/more");
    wait(0.5f);
    tap("freeCoins");
  }
};

TEST(RewardedVideo, PaysOnceByTheRulesOfItsService) {
  struct Case {
    const char* settings;
    bool skipped;
    int coins;
  };
  // With the default settings a skipped ad pays nothing. The network's ad pays its 200 coins even
  // then.
  for (const Case& each : {Case{"{}", false, 200}, Case{"{}", true, 0},
                           Case{kNetworkOnly, false, 200}, Case{kNetworkOnly, true, 200}}) {
    SCOPED_TRACE(fmt::format("{} skipped {}", each.settings, each.skipped));
    Menu game(each.settings);
    game.openOffer();
    // The second round shows that the ad is loaded again and that the first left nothing behind.
    for (int round = 0; round < 2; ++round) {
      const int before = Commondata::coin_count;
      // After a paid round the offer has closed and must be opened again; after an unpaid one it
      // is still there.
      if (!game.isVisible("PanelAds")) {
        game.tap("freeCoins");
      }
      game.tap("watch");
      game.wait(4);
      // The ad runs for five seconds, so after four the countdown stands at 1 and nothing may have
      // been paid yet.
      EXPECT_EQ(game.text("countdown"), "1");
      EXPECT_EQ(Commondata::coin_count, before);
      each.skipped ? game.back() : game.wait(1);
      game.wait(0.5f);
      EXPECT_FALSE(game.isVisible("HouseCard"));
      EXPECT_EQ(game.isVisible("PanelAdsReward"), each.coins > 0);
      EXPECT_EQ(game.isVisible("PanelAds"), each.coins == 0);
      game.wait(2);
      EXPECT_FALSE(game.isVisible("PanelAdsReward"));
      EXPECT_EQ(Commondata::coin_count, before + each.coins);
    }
  }
}

TEST(RewardedVideo, NeverCallsAScreenThatIsGoneAndStillReloads) {
  for (const char* settings : {kVideoOnly, kNetworkOnly}) {
    Menu game(settings);
    int paid = 0;
    ads().playRewardedVideo(scenes::create("screen").add<Component>(), [&paid] { ++paid; });
    // Loading the scene anew destroys the screen that asked for the ad, while the ad itself goes
    // on. Its callback must then stay silent, yet the next ad has to be loaded.
    scenes::load("LoadScene");
    game.wait(7);
    EXPECT_EQ(paid, 0) << settings;
    EXPECT_TRUE(ads().canPlayRewardedVideo()) << settings;
  }
}

TEST(RewardedVideo, AFailedShowOrADoubleClickDoesNotPayTwice) {
  Menu game(kNetworkOnly);
  auto& screen = scenes::create("screen").add<Component>();
  int paid = 0;
  int stale = 0;
  shareStage(1);
  // The share sheet is already open when the ad is asked for. This listener must hear neither of
  // that attempt nor of the ads that follow.
  ads().RewardAdClosed.subscribe(scenes::create("other").add<Component>(), [&stale] { ++stale; });
  ads().ShowRewardedAd();
  game.tap("ShareSheet/dialog/done");
  game.wait(1);

  ads().playRewardedVideo(screen, [&paid] { ++paid; });
  ads().playRewardedVideo(screen, [&paid] { ++paid; });
  // Longer than two ads of five seconds one after the other, so a second one waiting its turn
  // would have paid by now.
  game.wait(12);
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(stale, 0);
}

TEST(RewardedVideo, TellsItsListenerOfTheStartATapAndTheEnd) {
  struct Screen : Component, VideoAdsShowListener {
    std::vector<std::string> heard;

    void OnVideoAdsShowStart(const std::string& placement) override { heard.push_back(placement); }
    void OnVideoAdsShowClick(const std::string& /*placement*/) override {
      heard.emplace_back("tap");
    }
    // Every state other than COMPLETED is noted as "skipped".
    void OnVideoAdsShowComplete(const std::string& /*placement*/,
                                ShowCompletionState state) override {
      heard.emplace_back(state == ShowCompletionState::COMPLETED ? "watched" : "skipped");
    }
  };
  Menu game(kVideoOnly);
  auto& screen = scenes::create("screen").add<Screen>();
  ads().ShowVideoRewardAds(screen);
  game.wait(1);
  game.tap("HouseCard/page/touch");
  game.wait(7);
  EXPECT_THAT(screen.heard, testing::ElementsAre("rewardedVideo", "tap", "watched"));
}

TEST(Interstitial, HoldsTheNextSceneUntilItIsClosedEvenWhilePaused) {
  for (const char* settings : {kNetworkOnly, kVideoOnly}) {
    Menu game(settings);
    ads().ShowInterstitialAds("map");
    // Game time stands still from here, so closing the ad and changing the scene must not depend
    // on it. The 300 frames show that the scene does not change by itself.
    Time::setScale(0);
    game.step(300);
    EXPECT_EQ(scenes::currentName(), "LoadScene");
    game.tap("HouseCard/page/close");
    game.step(10);
    EXPECT_EQ(scenes::currentName(), "map") << settings;
  }
}

TEST(Interstitial, GivesWayToARewardedAdWhileItIsLoadedAgain) {
  Menu game(kNetworkOnly);
  bool closed = false;
  ads().InterstitialClosed.subscribe(scenes::create("s").add<Component>(), [&] { closed = true; });
  ads().ShowInterstitialAds();
  game.wait(1);
  game.back();
  // Going on at the very event matters: after a longer wait the interstitial could be loaded
  // again, and no rewarded ad would take its place.
  game.waitUntil([&closed] { return closed; });
  ASSERT_FALSE(ads().IsInterstitialReady());
  ads().ShowInterstitialAds("map");
  game.wait(4);
  EXPECT_EQ(game.text("countdown"), "1");
  EXPECT_EQ(scenes::currentName(), "LoadScene");
  game.waitForScene("map");
}

TEST(Interstitial, ReportsItsCloseAlthoughItsLockRanOutOnScreen) {
  Menu game;
  int closed = 0;
  ads().InterstitialClosed.subscribe(scenes::create("s").add<Component>(), [&] { ++closed; });
  ads().ShowInterstitialAds();
  game.wait(301);
  // Asks for a new ad while the old one is still on screen. The close must be reported all the
  // same, and only once.
  ads().RequestInterstitial();
  game.back();
  game.wait(1);
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(ads().IsInterstitialReady());
  EXPECT_FALSE(game.isVisible("ExitPanel")) << "the card keeps the back key to itself";
}

TEST(Ads, StayAwayWhenSwitchedOffOrBeforeTheirStartDate) {
  for (const bool early : {false, true}) {
    Menu game(early ? "{}" : kNoAds);
    EXPECT_EQ(game.isVisible("HouseBanner"), early);
    if (early) {
      constexpr std::int64_t kStart = 1608404400;  // 19 December 2020, 19:00
      // The start itself already counts: ads are allowed at this second and refused a minute
      // earlier.
      game.clock().set(kStart);
      EXPECT_TRUE(ads().canPlayRewardedVideo());
      game.clock().set(kStart - 60);
      // The banner has been up since the menu opened. It is removed so that the check below shows
      // whether ShowBannerAds() brings one back.
      ads().DestroyBanner();
    }
    ads().ShowBannerAds(TextAnchor::LowerCenter);
    game.wait(1);
    EXPECT_FALSE(game.isVisible("HouseBanner"));
    game.tap("buttons/more");
    EXPECT_FALSE(game.isVisible("freeCoins"));
    ads().ShowInterstitialAds("map");
    // With no ad to wait for, the scene changes within two frames.
    game.step(2);
    EXPECT_EQ(scenes::currentName(), "map");
  }
}

TEST(Ads, TheTestModeHasAPanelToTryThem) {
  Menu game(R"({"testMode": true})");
  for (const auto& [button, scene] :
       {std::pair{"Loading", "loading"}, {"Menu", "LoadScene"}, {"Map", "map"}}) {
    // Every round begins in the start menu, so the scenes reached by the first two buttons must
    // end up there by themselves. The map comes last and need not.
    game.waitForScene("LoadScene");
    game.tap("buttons/more");
    game.wait(0.5f);
    game.tap("adsTest");
    game.tap("AdsTestPanel/Interstitial");
    game.waitFor("HouseCard");
    game.tap("HouseCard/page/close");
    game.wait(1);
    EXPECT_FALSE(game.isVisible("AdsTestPanel/Promotion")) << "there is none to show";
    store::setInt("plain", 1);
    game.tap("AdsTestPanel/Clear");
    EXPECT_EQ(store::getInt("plain"), 0);
    game.tap(fmt::format("AdsTestPanel/{}", button));
    game.step(2);
    EXPECT_EQ(scenes::currentName(), scene);
    EXPECT_FALSE(game.isVisible("AdsTestPanel"));
  }
}

}  // namespace
}  // namespace quillby
