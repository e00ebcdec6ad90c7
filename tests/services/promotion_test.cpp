/*
 * Runs the whole game against a local HTTP server and checks what the two promotion pages request,
 * store on disk and show. The fixture publishes a descriptor, launches the game with its address,
 * and settles until the downloads are done; a restart with some seconds away then stands for a
 * later run. Assertions compare the server's request list, the files beside the save and the names
 * on screen. Further tests cover download limits, image decoding and scaling, the page of shipped
 * pictures, and colour parsing.
 */
#include <set>
#include <thread>

#include "data/game_data.h"
#include "platform/outside/http.h"
#include "platform/render/image_codec.h"
#include "platform/storage/json.h"
#include "playtest/driver/driver.h"
#include "scenes/kit/widgets.h"
#include "scenes/services/more_apps_pages.h"
#include "services/promotion/cross_promo_controller.h"
#include "services/promotion/more_app.h"
#include "services/promotion/more_apps_scroll_controller.h"
#include "services/promotion/promotion_cache.h"
#include "services/promotion_server.h"

namespace quillby {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The calendar is moved in seconds.
constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;

std::string picture(int width = 8) {
  // Eight rows of four bytes a pixel make 32 bytes for each pixel of width.
  return encodeJpeg({width, 8, std::vector<std::uint8_t>(std::size_t{32} * width, 200)});
}

Json entry(const std::string& name, const std::string& icon, const std::string& package) {
  return Json::object().set("name", name).set("icon", icon).set("pkg", package);
}

class Promotion : public testing::Test {
 protected:
  /// Serves a descriptor of well-formed apps, after any `entries`, with their pictures.
  void publish(int version, const std::vector<std::string>& apps, Json entries = Json::array()) {
    // The well-formed apps come after the given entries, so requests for their pictures are
    // expected last.
    for (const std::string& app : apps) {
      entries.add(entry(app, app + ".png", "org.example." + app));
      server.put(app + ".png", picture());
    }
    server.put("apps.json", Json::object().set("Version", version).set("games", entries).dump());
  }

  /// Starts the menu with the descriptor's address in the given setting.
  void launch(const char* setting) {
    launchWith(
        Json::object().set(setting, server.url("apps.json")).set("imageBaseUrl", server.url()));
  }

  void launchWith(const Json& settings) {
    game.emplace(DriverOptions{.scene = "LoadScene",
                               .stored = {{"IsFirstLoadGame", 1}},
                               .settings = settings.dump(),
                               .dataFolder = data});
  }

  /// Runs frames until no download is left. One that ends starts the next within its frame.
  void settle() {
    // The body runs before the check, so at least one frame passes even if no request has begun.
    // The sleep gives the download threads time to move on.
    do {
      std::this_thread::sleep_for(1ms);
      game->step();
    } while (HttpRequest::countAlive() > 0);
  }

  void restart(int away) {
    // Requests of the run before are dropped, so a later takeRequests() lists those of the new
    // run.
    server.takeRequests();
    game->restart(away);
    settle();
  }

  void openDrawer() {
    game->tap("buttons/more");
    game->wait(0.5f);
  }

  std::vector<std::string> rows() {
    // A frame is run first, so that changes made since the last one reach the list.
    game->step();
    std::vector<std::string> names;
    for (const Object* row : game->require("MoreAppsPage/list/content").children()) {
      names.push_back(row->child("name").require<Label>().text);
    }
    return names;
  }

  /// The app that the menu's drawer promotes; empty if it has none.
  std::string promoted() {
    // A window that is already open is read as it is. Otherwise the way leads through the drawer
    // and its tile, which leaves the window open for the caller.
    if (!game->isVisible("PromoWindow")) {
      openDrawer();
      if (!game->isVisible("tiles/promotion")) {
        return {};
      }
      game->tap("tiles/promotion");
    }
    return game->text("PromoWindow/name");
  }

  [[nodiscard]] std::set<std::string> filesBesideTheSave() const {
    std::set<std::string> names;
    // The walk covers the folder above the data as well, so a file written outside the data folder
    // would show up with a path such as "../evil.png". The set sorts the names, which gives the
    // expected lists a fixed order.
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder.path())) {
      if (file.is_regular_file() && !file.path().filename().string().starts_with("save.")) {
        names.insert(file.path().lexically_relative(data));
      }
    }
    return names;
  }

  // The order matters: data is built from folder, and destruction runs backwards, so the game ends
  // before its folder and its server go.
  PromotionServer server;
  TempFolder folder;
  std::filesystem::path data = folder.path() / "data";
  std::optional<Driver> game;
};

TEST_F(Promotion, MoreAppsDownloadsOnceADayAndWorksOffline) {
  publish(1, {"a", "b"});
  launch("configFileUrl");
  settle();
  EXPECT_THAT(server.takeRequests(), ElementsAre("apps.json", "a.png", "b.png"));
  // This page keeps a picture under its icon's name with another ".png" added, whereas the cross
  // promotion keeps the plain name.
  EXPECT_THAT(filesBesideTheSave(), ElementsAre("a.png.png", "adsMore.json", "b.png.png"));
  openDrawer();
  game->tap("moreGames");
  game->tap("MoreAppsPage/list/content/app/get");
  EXPECT_THAT(Desktop::current().openedLinks, ElementsAre("market://details?id=org.example.a"));
  game->tap("MoreAppsPage/close");
  EXPECT_FALSE(game->isVisible("MoreAppsPage"));

  restart(kHour);
  EXPECT_THAT(server.takeRequests(), IsEmpty());
  restart(kDay);
  EXPECT_THAT(server.takeRequests(), ElementsAre("apps.json")) << "the version is the same";

  // The server has no lost.png and answers 404. The picture is therefore requested, but its app
  // gets no row.
  publish(2, {"b"}, Json::array().add(entry("lost", "lost.png", "org.example.lost")));
  // The jump lands in January, where the day's number is lower than the stored one. A check for a
  // greater number would not fetch here.
  restart(220 * kDay);
  ASSERT_EQ(calendar::now().month, 1) << "a day with a lower number than the stored one";
  EXPECT_THAT(server.takeRequests(), ElementsAre("apps.json", "lost.png", "b.png"));
  EXPECT_THAT(rows(), ElementsAre("b"));

  server.stop();
  // A day has passed, so a fetch is due, but nothing answers. The list has to come from the files
  // on disk.
  restart(kDay);
  EXPECT_THAT(rows(), ElementsAre("b"));
}

TEST_F(Promotion, MoreAppsListsAPageOfAHugeDescriptorWithIconsAtTheirRowsSize) {
  Json entries = Json::array();
  constexpr int kEntries = 20000;
  for (int index = 0; index < kEntries; ++index) {
    entries.add(entry(fmt::format("app {}", index), fmt::format("{}.png", index), "org.example.a"));
  }
  constexpr int kWide = 2048;
  // The picture is 2048 by 1024 at four bytes a pixel, which is 2 * 2048 * 2048 bytes.
  server.put("0.png", encodeJpeg({kWide, kWide / 2, std::vector<std::uint8_t>(2 * kWide * kWide)}));
  // Pictures exist for the first 50 entries, so the counts below hold while mostRows is at most
  // 50.
  for (int index = 1; index < 50; ++index) {
    server.put(fmt::format("{}.png", index), picture(1000));
  }
  server.put("apps.json", Json::object().set("Version", 1).set("games", entries).dump());
  launch("configFileUrl");
  settle();

  const auto& page = game->require("MoreAppsPage").require<MoreAppsScrollController>();
  // One request is for the descriptor and the rest are for the rows' pictures. The other entries,
  // out of 20000, must cost neither a request nor a file.
  EXPECT_EQ(server.takeRequests().size(), 1U + page.mostRows);
  EXPECT_EQ(rows().size(), page.mostRows);
  EXPECT_EQ(filesBesideTheSave().size(), 1U + page.mostRows);
  // At most two pixels to each design pixel of the icon's frame, as the baked art has.
  const auto fitsItsRow = [](const Image& icon, const Sprite& frame) {
    return std::max(icon.width, icon.height) <= 2 * frame.size->x;
  };
  // The file on disk is checked as well as the image in memory: it must have been shrunk before it
  // was stored, with its two to one shape kept.
  const auto kept = decodeImage(*readFile(MoreAppsUtils.GetImagePath("0.png")));
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->width, 2 * kept->height);
  for (const Object* row : game->require("MoreAppsPage/list/content").children()) {
    const auto& frame = row->child("icon").require<Sprite>();
    EXPECT_TRUE(fitsItsRow(*kept, frame) && fitsItsRow(*frame.image(), frame));
  }
}

TEST_F(Promotion, TheDocumentedSettingsBringOutBothPages) {
  const std::string guide =
      readFile(std::filesystem::path(QUILLBY_SOURCE_DIR) / "docs/settings.md").value_or("");
  std::vector<std::string> examples;
  // Collects the text of the JSON blocks after the heading. If the heading is gone, find() starts
  // from npos and finds nothing, so the count below fails the test.
  for (auto at = guide.find("## Pages that promote other games");
       (at = guide.find("```json\n", at)) != std::string::npos;) {
    at += std::string_view("```json\n").size();
    examples.push_back(guide.substr(at, guide.find("```", at) - at));
  }
  ASSERT_EQ(examples.size(), 2U);
  // The example's server is this one.
  std::string settings = examples[0];
  constexpr std::string_view kExampleServer = "https://games.example.org/";
  // The server's address ends in a slash, as the example's does, so the paths behind it stay
  // intact. The new address does not contain the old one, so the loop ends.
  for (auto at = settings.find(kExampleServer); at != std::string::npos;
       at = settings.find(kExampleServer)) {
    settings.replace(at, kExampleServer.size(), server.url());
  }
  const Json descriptor = Json::parse(examples[1]);
  const std::string icon = *descriptor["games"].items().at(0)["icon"].asString();
  // Both names serve the same descriptor, one for each page. The paths are fixed here, so they
  // have to change together with the guide's settings.
  server.put("promo/more.json", examples[1]);
  server.put("promo/new.json", examples[1]);
  server.put("promo/pictures/" + icon, picture());
  launchWith(Json::parse(settings));
  settle();
  openDrawer();
  EXPECT_TRUE(game->isVisible("tiles/moreGames"));
  EXPECT_TRUE(game->isVisible("tiles/promotion"));
}

TEST_F(Promotion, CrossPromoRotatesBetweenRunsAndKeepsItsDistance) {
  publish(1, {"a", "b"});
  launch("DescriptorUrl");
  settle();
  EXPECT_EQ(promoted(), "a");
  game->tap("PromoWindow/play");
  EXPECT_THAT(Desktop::current().openedLinks, ElementsAre("market://details?id=org.example.a"));

  // Three hours after the first offer is too soon, and one hour more is enough. The distance kept
  // therefore lies above three hours and at most at four.
  restart(3 * kHour);
  EXPECT_EQ(promoted(), "");
  restart(kHour);
  EXPECT_THAT(server.takeRequests(), ElementsAre("b.png"));
  EXPECT_EQ(promoted(), "b");
  restart(4 * kHour);
  // The picture of "a" is still on disk from the first run, so the rotation returns to it without
  // a download.
  EXPECT_THAT(server.takeRequests(), IsEmpty());
  EXPECT_TRUE(game->isVisible("PromoWindow")) << "the menu offers a picture that is ready";
  EXPECT_EQ(promoted(), "a");

  // A descriptor with a lower version than the stored one is passed over, and the rotation goes on
  // from "a" to "b".
  publish(0, {"older"});
  restart(kDay);
  EXPECT_EQ(promoted(), "b");
  publish(2, {"c"});
  restart(kDay);
  // Closes the window that the menu opened by itself, so that promoted() can reach the offer
  // through the drawer.
  game->back();
  EXPECT_EQ(promoted(), "c");
  EXPECT_THAT(filesBesideTheSave(), ElementsAre("adsFull.json", "c.png"));
}

TEST_F(Promotion, CrossPromoHidesItsOfferUntilARenewedPictureIsThere) {
  publish(1, {"a", "b"});
  launch("DescriptorUrl");
  settle();
  ASSERT_TRUE(CrossPromoController::CrossPromoLoaded());
  // With the file gone, the controller has to withdraw its offer, fetch the picture again and then
  // offer the same app, without moving on to "b".
  ASSERT_TRUE(std::filesystem::remove(CrossPromoUtils.GetImagePath("a.png")));
  server.takeRequests();
  scenes::root().getBelow<CrossPromoController>()->UpdatePromoSprite();
  EXPECT_FALSE(CrossPromoController::CrossPromoLoaded());
  settle();
  EXPECT_THAT(server.takeRequests(), ElementsAre("a.png"));
  EXPECT_EQ(promoted(), "a");
}

// Runs a test once for each page: true stands for the page of more apps and false for the cross
// promotion. The helpers hide that difference, so a test body can treat both alike.
class BothPages : public Promotion, public testing::WithParamInterface<bool> {
 protected:
  void launch() { Promotion::launch(GetParam() ? "configFileUrl" : "DescriptorUrl"); }
  static std::string descriptorFile() { return GetParam() ? "adsMore.json" : "adsFull.json"; }
  std::string offered() {
    // The page of more apps offers its first row; an empty list counts as no offer, like an empty
    // promoted().
    return !GetParam() ? promoted() : rows().empty() ? std::string() : rows().front();
  }
};

TEST_P(BothPages, HostileEntriesAreSkippedAndTouchNothing) {
  // The first bad entry is a number where an object belongs.
  Json entries = Json::array().add(7);
  const std::string outside = folder.path() / "evil.png";
  for (const char* icon : {"../evil.png", outside.c_str(), "sub/evil.png", "save.sqlite",
                           "adsFull.json", "adsMore.json", ".png", "x?y.png", ""}) {
    entries.add(entry("evil", icon, "org.example.evil"));
    // The server does hold these pictures, so a missing request shows that the game refused the
    // name, not that the download failed.
    server.put(icon, picture());
  }
  // The prefix alone takes the package past kLongestAppLink.
  const std::string longPackage = "org." + std::string(kLongestAppLink, 'a');
  for (const std::string& package :
       {"", "word", "a.b&c=d", "a.b c", "a..b", "a.b.", "-a.b", longPackage.c_str()}) {
    entries.add(entry("evil", "evil.png", package));
  }
  entries.add(entry("evil", std::string(kLongestAppLink, 'a') + ".png", "org.example.evil"));
  // Counts one number, nine icons, eight packages and one overlong icon name, 19 in all. The good
  // entry is added after this and must stay out of the count.
  const std::size_t hostile = entries.items().size();
  // A long name is made one line and cut to its letters, whatever their bytes.
  std::string longName = "Ünder the\nSea";
  // The name grows to at least 200,000 bytes, while the line break near its start has to become a
  // space.
  while (longName.size() < 200'000) {
    longName += " ünd sö weiter";
  }
  entries.add(entry(longName, "good.png", "org.example.good"));
  server.put("good.png", picture());
  publish(1, {}, entries);
  launch();
  settle();
  EXPECT_THAT(server.takeRequests(), ElementsAre("apps.json", "good.png"));
  EXPECT_EQ(offered(), "Ünder the Sea ünd sö weiter...");
  // One line for each, once in a run, however often the descriptor is read.
  const auto reports = ElementsAre(
      HasSubstr(fmt::format("{} of a descriptor's entries are skipped", hostile)),
      HasSubstr(fmt::format("1 of a descriptor's names are cut to {} letters", kLongestAppTitle)));
  EXPECT_THAT(logging::take(logging::Level::Warning), reports);
  // Loading the scene again within the run reads the descriptor again, but must not repeat the
  // reports.
  scenes::load("LoadScene");
  settle();
  EXPECT_THAT(logging::take(logging::Level::Warning), IsEmpty());
  // The next day's run reads the cache, and then fetches the same descriptor again.
  restart(kDay);
  EXPECT_THAT(server.takeRequests(), ElementsAre("apps.json"));
  EXPECT_THAT(logging::take(logging::Level::Warning), reports);

  // A new version deletes the pictures that the old one named.
  publish(2, {"good"});
  // One of the bad icons was named "save.sqlite". The stored value must outlive the cleanup, which
  // shows that the save was not deleted as an old picture.
  store::setInt("kept", 1);
  restart(kDay);
  restart(0);
  EXPECT_EQ(store::getInt("kept"), 1);
  // Only the start of the name is compared, because the two pages store it with different endings.
  EXPECT_THAT(filesBesideTheSave(), ElementsAre(descriptorFile(), testing::StartsWith("good.png")));
}

TEST_P(BothPages, ABrokenCacheIsFetchedAgainAndABrokenDownloadIsNotKept) {
  server.put("apps.json", "<html>");
  launch();
  settle();
  EXPECT_THAT(filesBesideTheSave(), IsEmpty());

  publish(1, {"a"});
  // The cached descriptor breaks off in the middle of a key. It must be fetched again at once,
  // although no time has passed since the last run.
  ASSERT_TRUE(writeFile(data / descriptorFile(), R"({"Version": 1, "ga)"));
  restart(0);
  EXPECT_EQ(offered(), "a");
}

TEST_P(BothPages, TheGameGoesOnWithASlowServerOrNone) {
  publish(1, {"a"});
  server.stalled = true;
  launch();
  game->tap("buttons/share");
  game->restart();
  game->wait(1);
  // The restart happens while a download hangs. One request alive means that the earlier run's
  // request is gone and that the new run has made its own.
  EXPECT_EQ(HttpRequest::countAlive(), 1);
  server.stalled = false;
  settle();
  EXPECT_EQ(offered(), "a");

  server.stop();
  // With neither a cached descriptor nor a server there is nothing to offer, and the game must
  // still start.
  std::filesystem::remove(data / descriptorFile());
  restart(kDay);
  EXPECT_EQ(offered(), "");
}

INSTANTIATE_TEST_SUITE_P(MoreAppsAndCrossPromo, BothPages, testing::Bool());

TEST_F(Promotion, DownloadsKeepToTheirLimits) {
  const auto errorOf = [](const std::string& url, HttpLimits limits = {}) {
    const HttpRequest request(url, limits);
    while (!request.isDone()) {
      std::this_thread::sleep_for(1ms);
    }
    return request.error();
  };
  server.put("file", std::string(1000, 'x'));
  server.redirect("moved", server.url("file"));
  server.redirect("trap", "file:///etc/passwd");
  // The limit is inclusive: 1000 bytes pass a limit of 1000 and fail one of 999. This case also
  // follows a redirect first.
  EXPECT_EQ(errorOf(server.url("moved"), {.bytes = 1000}), "");
  EXPECT_THAT(errorOf(server.url("file"), {.bytes = 999}), HasSubstr("too large"));
  // The protocol has to be checked for the target of a redirect too, not just for the address
  // first given.
  EXPECT_THAT(errorOf(server.url("trap")), HasSubstr("protocol"));
  EXPECT_THAT(errorOf("file:///etc/passwd"), HasSubstr("protocol"));
  server.stalled = true;
  // The held answer outlasts the 50 milliseconds allowed. The fixture's server clears the stall
  // when it is destroyed.
  EXPECT_THAT(errorOf(server.url("file"), {.time = 50ms}), HasSubstr("Timeout"));
}

TEST_F(Promotion, OnlyPicturesOfAUsableSizeAreDecoded) {
  EXPECT_EQ(decodeImage(picture(kLongestImageSide))->width, kLongestImageSide);
  EXPECT_EQ(decodeImage(picture(kLongestImageSide + 1)), nullptr);
  // Thirty bytes of a good JPEG stand for a download that broke off.
  EXPECT_EQ(decodeImage(picture().substr(0, 30)), nullptr);
  EXPECT_EQ(decodeImage("<svg/>"), nullptr);

  // Screenshots supply PNG files, so the size limit is checked for a second format. The small one
  // shows that a PNG of usable size does decode.
  game.emplace(DriverOptions{.screenSize = {kLongestImageSide + 1, 8}, .bench = [](Object&) {}});
  game->screenshot(folder.path() / "wide.png");
  game.emplace(DriverOptions{.screenSize = {48, 80}, .bench = [](Object&) {}});
  game->screenshot(folder.path() / "small.png");
  EXPECT_EQ(decodeImage(*readFile(folder.path() / "wide.png")), nullptr);
  EXPECT_EQ(decodeImage(*readFile(folder.path() / "small.png"))->height, 80);
}

TEST(PictureFitting, KeepsProportionsAndLendsNoTintFromClearPixels) {
  // Red, then clear black: shrunk to one pixel, half clear red.
  const auto halfClear = std::make_shared<const Image>(Image{2, 1, {255, 0, 0, 255, 0, 0, 0, 0}});
  const auto fitted = fitWithin(halfClear, 1);
  // Alpha averages to 127.5 and rounds to 128. Colour is weighted by alpha, so red stays 255; a
  // plain average would darken it to 128.
  EXPECT_THAT(fitted->pixels, ElementsAre(255, 0, 0, 128));
  // An image that already fits is returned itself, not as a copy.
  EXPECT_EQ(fitWithin(halfClear, 2), halfClear);
  const auto wide = fitWithin(decodeImage(picture(kLongestImageSide)), 100);
  EXPECT_EQ(wide->width, 100);
  // The height is kept at one pixel or more. From a side of 2048, for example, 8 * 100 / 2048 is
  // about 0.4, which would otherwise leave no rows.
  EXPECT_EQ(wide->height, 1);
}

TEST_F(Promotion, TheShippedPageListsPicturesNamedAfterTheirApps) {
  ASSERT_TRUE(writeFile(folder.path() / "Pond,org.example.pond.jpg", picture()));
  // This name has no comma and so no package to link to; the page must leave it out.
  ASSERT_TRUE(writeFile(folder.path() / "nameless.jpg", picture()));
  game.emplace(DriverOptions{.bench = [this](Object& scene) {
    Object& root = *widgets::interfaceRoot(scene);
    buildShippedAppsPage(root, *widgets::button(root, "open", {})).loadpath = folder.path();
  }});
  game->tap("open");
  EXPECT_EQ(game->require("list/content").children().size(), 1U);
  game->tap("get");
  EXPECT_THAT(Desktop::current().openedLinks, ElementsAre("market://details?id=org.example.pond"));
  game->tap("ShippedAppsPage/close");
  game->wait(1);
  EXPECT_FALSE(game->isVisible("ShippedAppsPage"));
}

TEST_F(Promotion, AnAppsNameIsShownOnOneLine) {
  // The second breaks into two lines at the width of its place; the third is too wide for it even
  // at the smallest size.
  const std::vector<std::string> names{"Pond", "Night Garden 0", std::string(30, 'W')};
  for (std::size_t index = 0; index < names.size(); ++index) {
    const std::string file = fmt::format("{},org.example.app{}.jpg", names[index], index);
    ASSERT_TRUE(writeFile(folder.path() / file, picture()));
  }
  game.emplace(DriverOptions{.bench = [this](Object& scene) {
    Object& root = *widgets::interfaceRoot(scene);
    buildShippedAppsPage(root, *widgets::button(root, "open", {})).loadpath = folder.path();
  }});
  game->tap("open");
  game->wait(1);
  const Image screen = game->capture();
  const auto isInk = [&screen](int x, int y) {
    // Screen points count y from the bottom, while the image's rows start at the top, so the row
    // is flipped. Each pixel takes four bytes.
    const std::uint8_t* pixel = &screen.pixels.at(4 * ((screen.height - 1 - y) * screen.width + x));
    return pixel[2] < 100 && pixel[0] > 60;
  };
  constexpr int kPlaceWidth = 140;
  constexpr int kReach = 36;
  const auto rows = game->require("list/content").children();
  ASSERT_EQ(rows.size(), names.size());
  for (const Object* row : rows) {
    const Object& name = row->child("name");
    const glm::ivec2 start = game->screenPoint(name);
    // The bounds start crossed over. If no ink is found, their difference stays at -72, and the
    // first check below fails.
    int lowest = start.y + kReach;
    int highest = start.y - kReach;
    for (int y = start.y - kReach; y <= start.y + kReach; ++y) {
      for (int x = start.x; x < start.x + kPlaceWidth; ++x) {
        if (isInk(x, y)) {
          lowest = std::min(lowest, y);
          highest = std::max(highest, y);
        }
      }
    }
    const float size = name.require<Label>().style.size;
    // The height of the ink tells the cases apart: above a third of the letter size, text is
    // there, and below one and a half sizes, it has not broken into a second line.
    EXPECT_GT(highest - lowest, size / 3) << name.require<Label>().text << " is shown";
    EXPECT_LT(highest - lowest, 1.5f * size) << name.require<Label>().text << " is on one line";
  }
}

TEST_F(Promotion, ByDefaultNothingIsRequestedOrOffered) {
  game.emplace(DriverOptions{.scene = "LoadScene"});
  EXPECT_THAT(logging::take(logging::Level::Error), IsEmpty());
  EXPECT_EQ(HttpRequest::countAlive(), 0);
  EXPECT_EQ(promoted(), "");
  EXPECT_FALSE(game->isVisible("moreGames"));
}

TEST(PromotionColours, AreReadFromHexadecimalDigits) {
  EXPECT_EQ(HexStrToColor("#ff8000"), rgb(0xff8000));
  // With eight digits, the last two are the alpha, here zero.
  EXPECT_EQ(HexStrToColor("0xff800000"), rgb(0xff8000, 0));
  EXPECT_EQ(HexStrToColor("ff80zz"), std::nullopt);
}

}  // namespace
}  // namespace quillby
