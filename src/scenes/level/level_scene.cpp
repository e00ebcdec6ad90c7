/*
 * Puts together the level's scene: the backdrop, the board waiting off screen, then the interface.
 * The `GameUIManager` on the board is the meeting point, handed to each builder after it so that
 * they can store their objects there.
 */
#include "scenes/level/level_scene.h"

#include "data/game_data_manager.h"
#include "level_ui/dialog_animation.h"
#include "level_ui/game_ui_manager.h"
#include "level_ui/move_me.h"
#include "scenes/kit/widgets.h"
#include "scenes/level/board.h"
#include "scenes/level/ui/level_panels.h"
#include "scenes/pets/level_pets.h"

namespace quillby {
namespace {

/// The board waits beyond the right edge of the window, however wide that is.
Vec3 waitingPlace() {
  constexpr float kBoardHalfWidth = 20;
  // Half the window in board units. Adding half the board's width then puts its left side at the
  // window's edge, not its middle.
  const float windowEdge = screen::visibleSize().x / 2 * kBoardUnitsPerPixel;
  return MoveMe::kRestPosition + Vec3(windowEdge + kBoardHalfWidth, 0, 0);
}

}  // namespace

void buildLevelScene(Object& scene) {
  buildLevelBackdrop(scene, GameDataManager::Instance->getLevelNumber());
  Object& board = buildBoard(scene);
  board.localPosition = waitingPlace();
  auto& gum = board.add<GameUIManager>();
  board.add<GEAControlr>();
  board.add<MoveMe>().gum = gum;

  Object& root = *widgets::interfaceRoot(scene);
  buildBoardMarkers(gum);
  buildCharacters(root, gum);
  buildHud(root, gum);
  // Comes before the boosters and the tutorial, which both need the shelf.
  Object& shelf = buildShelf(scene, root, gum);
  buildBoosters(scene, shelf, gum);
  buildTutorial(scene, root, shelf, gum);
  buildBanners(root, gum);
  buildContinuePanel(root, gum);
  buildPausePanel(root, gum);
  buildGiftPanels(root, gum);
  buildWinPanel(root, gum);
  buildLosePanel(root, gum);
  buildLevelPets(root, gum);
}

}  // namespace quillby
