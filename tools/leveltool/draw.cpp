/*
 * Renders a level to a PNG by playing it: the level is written to a temporary folder, the game
 * scene starts from there, and a screenshot is taken once the opening has passed. The authoring
 * grid, if asked for, is added to the running scene as ordinary sprites.
 */
#include "leveltool/draw.h"

#include "data/game_data.h"
#include "data/level/level_map_manager.h"
#include "data/settings.h"
#include "engine/game_manager.h"
#include "engine/qvx_utils.h"
#include "goals/authoring/visualized_grid.h"
#include "playtest/driver/driver.h"

namespace quillby {
namespace {

/// Long enough for the board to slide in, and too short for a hint.
constexpr float kOpeningSeconds = 4.5f;
constexpr float kLineWidth = 0.08f;
constexpr int kAboveEverything = 1000;

// Needs a running game, as it copies the board's settings and position from the current
// `GameManager`.
void addGrid() {
  const GameManager& gm = *QVXUtils::gm;
  VisualizedGrid grid;
  grid.gm = {.boardType = gm.boardType,
             .boardWidth = gm.boardWidth,
             .boardHeight = gm.boardHeight,
             .size = gm.size,
             .paddingPercentage = gm.paddingPercentage,
             .showCorners = gm.showCorners,
             .showGrid = gm.showGrid,
             .showPaddedTile = gm.showPaddedTile,
             .position = gm.object().position()};
  Object& overlay = scenes::create("authoring grid");
  overlay.sortingOrder = kAboveEverything;
  for (const auto& line : grid.draw()) {
    // Every line is level or upright, so a thin box draws it.
    const Vec2 size = glm::abs(Vec2(line.to - line.from)) + kLineWidth;
    // A line from (0, 0) to (3, 0) becomes a box of 3.08 by 0.08 centred on (1.5, 0).
    Object& stroke = overlay.addChild("line", Vec2(line.from + line.to) / 2.f);
    // Corner lines lie over the other grid lines where they cross.
    stroke.sortingOrder = line.color == VisualizedGrid::kCornerColor ? 1 : 0;
    auto& sprite = stroke.add<Sprite>("white", size);
    sprite.stretched = true;
    sprite.color = line.color;
  }
}

}  // namespace

void drawLevel(const LevelFile& level, int number, const std::filesystem::path& png,
               const DrawOptions& options) {
  // Declared before `game` and so removed after it, since the game's level folder points here.
  const TempFolder folder;
  LevelMapManager::CreateLevelMapXmlFile(level, number, folder.path());
  Driver game({.seed = static_cast<std::uint64_t>(options.seed),
               .scene = "GameScene",
               .level = number,
               .stored = {{"GuideDatas_guide_level", Commondata::GameTotalLevelNumber}},
               .settings = options.settings,
               .inMemory = true,
               .prepare = [&] { Settings::current().levelFolder = folder.path(); }});
  game.wait(kOpeningSeconds);
  if (options.grid) {
    addGrid();
    // Gives the new objects a step of the game before the picture is taken.
    game.step();
  }
  game.screenshot(png);
}

}  // namespace quillby
