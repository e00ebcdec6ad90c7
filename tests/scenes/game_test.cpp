/*
 * Starts the game in each of several scenes and checks that its manager exists from the start.
 */
#include "data/game_data_manager.h"
#include "playtest/driver/driver.h"

namespace quillby {
namespace {

TEST(Game, AnySceneCanBeFirstAndTheManagersAreMadeOnce) {
  for (const char* name : {"loading", "LoadScene", "map", "GameScene", "LevelScene"}) {
    Driver game({.level = 1, .settings = fmt::format(R"({{"firstScene": "{}"}})", name)});
    EXPECT_EQ(scenes::currentName(), name);
    const Ref<GameDataManager> manager = GameDataManager::Instance;
    scenes::load("map");
    game.step(2);
    // Exactly one manager, and the same one as before, although the map was loaded afresh.
    EXPECT_THAT(scenes::root().getAllBelow<GameDataManager>(), testing::ElementsAre(&*manager));
  }
}

}  // namespace
}  // namespace quillby
