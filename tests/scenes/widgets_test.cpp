/*
 * Checks the shared widgets in bench scenes and in the game's own: where pinned groups land, what
 * a dialog covers, and whether the same switches look alike in two scenes. looksOf() flattens a
 * button into lines of text, so that two buttons can be compared as lists.
 */
#include "scenes/kit/widgets.h"

#include "playtest/driver/driver.h"

namespace quillby {
namespace {

using namespace widgets;

/// What a switch's button shows: each picture with its size, and each text with its size.
std::vector<std::string> looksOf(const Object& button) {
  std::vector<std::string> parts;
  for (const Object* part : button.children()) {
    if (const auto* picture = part->get<Sprite>()) {
      // A picture without a size of its own is listed as 0x0.
      const Vec2 size = picture->size.value_or(Vec2(0));
      parts.push_back(
          fmt::format("{}: {} {:.0f}x{:.0f}", part->name, picture->name(), size.x, size.y));
    }
    if (const auto* text = part->get<Label>()) {
      parts.push_back(fmt::format("{}: {} {}", part->name, text->text, text->style.size));
    }
  }
  return parts;
}

TEST(Widgets, PinnedGroupsFollowTheEdgesOfAResizedWindow) {
  Driver game({.bench = [](Object& scene) {
    Object& root = *interfaceRoot(scene);
    pinned(root, "top", Edge::Top)->addChild("high", {0, 380});
    pinned(root, "bottom", Edge::Bottom)->addChild("low", {0, -380});
  }});
  for (const Vec2& window : {Vec2(480, 1100), Vec2(1400, 800)}) {
    game.engine().screenSize = window;
    game.step();
    // Heights count from the bottom. The child stays 20 pixels below the top edge: at 1080 in the
    // first window and 780 in the second.
    EXPECT_NEAR(game.screenPoint(game.require("high")).y, window.y - 20, 0.01);
    EXPECT_NEAR(game.screenPoint(game.require("low")).y, 20, 0.01);
  }
}

TEST(Widgets, ADialogShieldsFromItsFirstFrameAndStacksByOrder) {
  Driver game({.screenSize = {2400, 800}, .bench = [](Object& scene) {
                 Object& root = *interfaceRoot(scene);
                 dialog(root, "shop", {.order = order::kShop});
                 dialog(root, "hearts", {.close = true});
               }});
  game.require("hearts").show();
  // No frame is stepped after show(), so the veil has to catch touches at once.
  EXPECT_EQ(pick({0, 0}), &game.require("hearts/veil"));
  game.require("shop").show();
  EXPECT_THROW(game.tap("hearts/close"), DriverError);
}

TEST(Widgets, TheMusicAndSoundSwitchesLookAlikeOnTheMapAndInALevel) {
  Driver game({.scene = "map", .level = 1});
  std::vector<std::vector<std::string>> map;
  // The order must match that of the level's names below, since the lists are compared entry by
  // entry. The buttons' own names may differ, because looksOf() lists only their children.
  for (const char* half : {"music/on", "music/off", "sound/on", "sound/off"}) {
    map.push_back(looksOf(game.require(fmt::format("PanelSettings/{}", half))));
  }
  scenes::load("GameScene");
  game.waitForScene("GameScene");
  std::vector<std::vector<std::string>> level;
  for (const char* half :
       {"Music Button on", "Music Button off", "FX Button on", "FX Button off"}) {
    level.push_back(looksOf(game.require(half)));
  }
  EXPECT_EQ(map, level);
  // Without this and the next check, the comparison above would also pass if all the lists were
  // empty.
  EXPECT_NE(map.at(0), map.at(1)) << "on and off";
  EXPECT_THAT(map.at(0), testing::Contains(testing::HasSubstr("Music")));
}

}  // namespace
}  // namespace quillby
