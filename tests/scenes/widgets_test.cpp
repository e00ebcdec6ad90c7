#include "scenes/kit/widgets.h"

#include "playtest/driver/driver.h"

namespace quillby {
namespace {

using namespace widgets;

TEST(Widgets, PinnedGroupsFollowTheEdgesOfAResizedWindow) {
  Driver game({.bench = [](Object& scene) {
    Object& root = *interfaceRoot(scene);
    pinned(root, "top", Edge::Top)->addChild("high", {0, 380});
    pinned(root, "bottom", Edge::Bottom)->addChild("low", {0, -380});
  }});
  for (const Vec2& window : {Vec2(480, 1100), Vec2(1400, 800)}) {
    game.engine().screenSize = window;
    game.step();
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
  EXPECT_EQ(pick({0, 0}), &game.require("hearts/veil"));
  game.require("shop").show();
  EXPECT_THROW(game.tap("hearts/close"), DriverError);
}

}  // namespace
}  // namespace quillby
