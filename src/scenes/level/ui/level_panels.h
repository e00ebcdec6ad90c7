#pragma once

#include "scenes/level/board.h"

// The pieces of the level scene around the board. Each builder adds its objects under `root`, the
// interface's, and hands them to the level's controller.
namespace quillby {

class GameUIManager;

/// The most goals that the target panel and the tallies have room for.
inline constexpr int kMostGoalSlots = 8;
/// The height on the design screen of the buttons that stand on the shelf.
inline constexpr float kShelfRow = -350;
/// Where the five boosters stand along it, in the order of their tags.
inline constexpr std::array<float, 5> kShelfColumns{-122, -44, 34, 112, 190};
inline constexpr std::array kBoosterPictures{"booster_ref", "booster_one", "booster_nine",
                                             "booster_h", "booster_v"};

/// The landscape of the stretch of the map that the level lies on.
void buildLevelBackdrop(Object& scene, int level);
/// What is shown on the board itself: the level's number, the hint and the floating points.
void buildBoardMarkers(GameUIManager& gum);
/// "Top/TopAnimations", where the heroine or the bear and the companion stand.
void buildCharacters(Object& root, GameUIManager& gum);
/// The top bar: moves or time, targets, stars, score and coins.
void buildHud(Object& root, GameUIManager& gum);
void buildTargetPanel(Object& bar, GameUIManager& gum);
/// The shelf and the pause button. Returns the group for the booster buttons, which is in the
/// board's layer, measures in design pixels and follows the bottom of the window.
Object& buildShelf(Object& scene, Object& root, GameUIManager& gum);
/// The five buttons on the shelf, with the figures and effects of their boosters.
void buildBoosters(Object& scene, Object& shelf, GameUIManager& gum);
/// The guide's overlays, thumb and speech. The top bar and the boosters must be there already.
void buildTutorial(Object& scene, Object& root, Object& shelf, GameUIManager& gum);
/// The combo text, the warning of the last moves and the news that the targets are met.
void buildBanners(Object& root, GameUIManager& gum);
/// Whether one of those banners is on the screen, from its sweep in to its sweep out.
bool isPassing(const Object& banner);
void buildPausePanel(Object& root, GameUIManager& gum);
void buildContinuePanel(Object& root, GameUIManager& gum);
void buildGiftPanels(Object& root, GameUIManager& gum);
void buildWinPanel(Object& root, GameUIManager& gum);
void buildLosePanel(Object& root, GameUIManager& gum);
/// The well of an end panel that lists the goals; `marked` ticks or crosses each.
void buildTally(Object& panel, GameUIManager& gum, bool marked, Vec2 at);

}  // namespace quillby
