/*
 * Plays the road map through a scripted game and checks which segments are loaded, what taps and
 * drags do and what the nodes show. The helpers look objects up by name in the live scene on every
 * call, because segments come and go as the camera moves. The camera's z is the state they share:
 * drags move it, two tests set it directly, and gaps() compares what it would draw with what is
 * loaded. After a direct change, frames have to run before the scene is looked at; after a change
 * to the saved data, the map has to be reloaded.
 */
#include "map/road/bend_raycast.h"
#include "map/road/button_click_script.h"
#include "map/road/title_path.h"
#include "map_fixture.h"
#include "platform/render/renderer.h"
#include "scenes/map/road/layout.h"

namespace quillby {
namespace {

using Kind = InputEvent::Kind;
using testing::ElementsAre;

constexpr int kLevels = Commondata::GameTotalLevelNumber;

float& cameraZ() {
  return Camera::main()->object().localPosition.z;
}

ButtonClickScript& scroll() {
  return Camera::main()->object().require<ButtonClickScript>();
}

Object* segment(int number) {
  return scenes::require("Map").find(fmt::format("Map{}(Clone)", number));
}

// Null while the level's segment is not loaded, so a test may dereference the result only with the
// camera near enough.
Object* node(int level) {
  const Object* holder = segment(LevelSceneLoadingMap::segmentOf(level));
  return holder != nullptr ? holder->find(std::to_string(level)) : nullptr;
}

std::vector<int> loadedSegments() {
  std::vector<int> numbers;
  for (const Object* each : scenes::require("Map").children()) {
    // Skips "Map" and lets stoi stop at the bracket: "Map12(Clone)" gives 12.
    numbers.push_back(std::stoi(each->name.substr(3)));
  }
  // Puts equal numbers side by side, which the adjacent_find check for a segment loaded twice
  // relies on.
  std::ranges::sort(numbers);
  return numbers;
}

/// The segments that are missing although the camera would draw something of them.
std::vector<int> gaps() {
  std::vector<int> missing;
  const Camera& camera = *Camera::main();
  // Samples the road every 4 units from 20 behind the camera, so one missing segment can be listed
  // several times; the tests just ask whether the list is empty.
  for (float z = cameraZ() - 20; z < road::startOf(road::kSegmentCount + 1); z += 4) {
    const auto seen = camera.project({0, 0, z});
    if (seen.depth > camera.farDepth) {
      break;
    }
    constexpr float kTallestProp = 40;
    // Ground below the lower edge still counts if a prop on it would reach into view: at scale 2,
    // a foot at y = -70 has its top at 10.
    if (seen.depth >= camera.nearDepth && seen.screen.y + kTallestProp * seen.scale > 0 &&
        segment(road::segmentAt(z)) == nullptr) {
      missing.push_back(road::segmentAt(z));
    }
  }
  return missing;
}

TEST(MapRoad, StartsWithTheNextLevelInViewAndItsSegmentsLoaded) {
  const std::map<int, int> firstSegments{{0, 1}, {42, 1}, {43, 2}, {100, 4}, {243, 8}, {270, 8}};
  for (const auto [passed, first] : firstSegments) {
    SCOPED_TRACE(passed);
    Driver game(mapAfter(passed));
    EXPECT_EQ(LevelSceneLoadingMap::segmentOf(passed + 1), first);
    EXPECT_THAT(gaps(), ElementsAre());
    // With the last level passed there is no further node, so the tap stays on the last one.
    const int next = std::min(passed + 1, kLevels);
    game.tap(*node(next));
    EXPECT_EQ(game.text("PanelPlay/body/ribbon/number"), std::to_string(next));
  }
}

TEST(MapRoad, ScrollingFromEndToEndLeavesNoGapAtAnySpeed) {
  for (const float step : {60.f, 430.f, 5000.f}) {
    DriverOptions options = mapAfter(120);
    options.screenSize = {480, 1100};
    Driver game(options);
    Vec2 pointer{240, 500};
    game.send({Kind::Press, pointer});
    for (const bool onward : {true, false, true}) {
      const float end = (onward ? scroll().endTransform : scroll().startTransform)->position().z;
      // The finger is never lifted and may run far off the screen. The frame limit ends a scroll
      // that gets stuck, which the exact comparison after the loop then reports.
      for (int frame = 0; frame < 1000 && cameraZ() != end; ++frame) {
        pointer.y += onward ? -step : step;
        game.send({Kind::Move, pointer});
        ASSERT_THAT(gaps(), ElementsAre()) << "step " << step << " at " << cameraZ();
        const std::vector<int> loaded = loadedSegments();
        ASSERT_EQ(std::ranges::adjacent_find(loaded), loaded.end());
      }
      ASSERT_EQ(cameraZ(), end);
      EXPECT_NE(node(onward ? kLevels : 1), nullptr);
      EXPECT_EQ(node(onward ? 1 : 80), nullptr);
    }
  }
}

TEST(MapRoad, TheRayFindsTheNodeThatIsDrawnUnderThePointer) {
  DriverOptions options = mapAfter(kLevels);
  options.screenSize = {1500, 900};
  Driver game(options);
  const Camera& camera = *Camera::main();
  const auto levelAt = [&](Vec2 point) {
    // A miss, or a hit on something whose parent's name is not a number, gives 0, which no level
    // has.
    const auto hit = BendRaycast::BentRayCast(camera.screenRay(point));
    return hit ? std::atoi(hit->object->parent()->name.c_str()) : 0;
  };
  // Going down by 5 makes level % 6 take all six values in turn, so the camera stands from 75 to
  // 265 units before the node.
  for (int level = kLevels; level >= 1; level -= 5) {
    // From the foot of the screen to just under the horizon, by turns.
    cameraZ() = road::nodePlace(level).z - (75 + static_cast<float>(level % 6) * 38);
    game.step(2);
    const auto seen = camera.project(node(level)->position());
    // Screen pixels for one of the node's own units, so the offsets below mean the same spot on a
    // near node and a far one.
    const float pixel = seen.scale * node(level)->localScale.x;
    for (const Vec2& offset : {Vec2(0, 0), Vec2(-28, 0), Vec2(28, 0), Vec2(0, 15)}) {
      ASSERT_EQ(levelAt(seen.screen + offset * pixel), level) << offset.x << " " << offset.y;
    }
    // Just outside the node; another node may be hit here, or nothing.
    for (const Vec2& offset : {Vec2(-58, 0), Vec2(58, 0), Vec2(0, 50), Vec2(0, -62)}) {
      ASSERT_NE(levelAt(seen.screen + offset * pixel), level) << offset.x << " " << offset.y;
    }
  }
}

TEST(MapRoad, ADragCoastsToAStopAndPicksNothing) {
  Driver game(mapAfter(20));
  game.step(2);
  const float before = cameraZ();
  Vec2 pointer = game.screenPoint(*node(20));
  game.send({Kind::Press, pointer});
  for (int i = 0; i < 3; ++i) {
    pointer.y -= 10;
    game.send({Kind::Move, pointer});
  }
  // Three moves of 10 pixels scroll 7.5 units, a quarter of a unit per pixel.
  EXPECT_NEAR(cameraZ() - before, 7.5f, 0.01f);
  // The node has moved along with the road, so the finger is lifted right on it and only the drag
  // keeps this from being a pick.
  game.send({Kind::Release, game.screenPoint(*node(20))});
  EXPECT_FALSE(game.isVisible("PanelPlay"));
  game.wait(1.2f);
  const float rest = cameraZ();
  EXPECT_GT(rest, before + 30);
  game.wait(1);
  EXPECT_EQ(cameraZ(), rest);

  game.drag(game.screenPoint(game.require("BottomBar/shop")), {240, 600});
  EXPECT_EQ(cameraZ(), rest) << "a drag that begins on the interface";
}

TEST(MapRoad, TwoFingersScrollLikeOne) {
  Driver game(mapAfter(20));
  game.step(2);
  const float before = cameraZ();
  game.send({Kind::Press, {200, 500}, 0});
  game.send({Kind::Press, {300, 500}, 1});
  // Queued without a frame of its own, so that both fingers' moves are handled together. Each
  // covers 40 pixels, worth 10 units; adding them up would give 20.
  game.engine().input.push({Kind::Move, {200, 460}, 0});
  game.send({Kind::Move, {300, 460}, 1});
  EXPECT_NEAR(cameraZ() - before, 10, 0.01f);
}

TEST(MapRoad, NodesShowLocksAndStars) {
  Driver game(mapAfter(2));
  GameData::level_infos = {{3, 0, 1}, {2, 0, 1}, {1, 0, 1}};
  reloadMap(game);
  const auto stars = [](int level) {
    return std::ranges::count_if(node(level)->child("stars").children(), &Object::isActive);
  };
  // Level 3 has a star in its record but is not passed yet, so it shows none.
  EXPECT_THAT((std::array{stars(1), stars(2), stars(3)}), ElementsAre(3, 2, 0));
  EXPECT_EQ(game.text("Map1(Clone)/3"), "3");
  EXPECT_FALSE(game.isVisible("3/locked"));
  EXPECT_TRUE(game.isVisible("4/locked"));
}

TEST(MapRoad, TheAvatarWalksOnAfterAWinUnlessAHintIsDue) {
  for (const auto [passed, walks] : {std::pair(12, true), {7, false}, {10, false}, {270, false}}) {
    SCOPED_TRACE(passed);
    Driver game(mapAfter(passed));
    GameDataManager::Instance->setLevelNumber(passed + 1);
    TitlePath::isMoved = true;
    reloadMap(game);
    const Object& avatar = game.require("Avatar");
    const float goal = road::nodePlace(std::min(passed + 1, kLevels)).z;
    // An avatar that walks is still more than a unit short of its goal after the reload; otherwise
    // it stands there from the start. The flag is used up in both cases.
    EXPECT_EQ(avatar.position().z < goal - 1, walks);
    EXPECT_FALSE(TitlePath::isMoved);
    game.wait(3);
    EXPECT_FLOAT_EQ(avatar.position().z, goal);
    EXPECT_GT(avatar.position().y, 7) << "it bobs";
  }
}

TEST(MapRoad, NoViewTakesMoreThanFortyDrawCalls) {
  Driver game(mapAfter(kLevels));
  // Three stars on every node make the map as full as it gets.
  GameData::level_infos.assign(kLevels, {3, 0, 1});
  reloadMap(game);
  Renderer renderer;
  int most = 0;
  for (; cameraZ() > scroll().startTransform->position().z; cameraZ() -= 23) {
    game.step();
    most = std::max(most, renderer.prepare());
  }
  EXPECT_LE(most, 40);
}

}  // namespace
}  // namespace quillby
