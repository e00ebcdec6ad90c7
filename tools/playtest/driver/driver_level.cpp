/*
 * Writes sketched levels to files the game can load, and plays swaps on the running board by
 * dragging between cells.
 */
#include "data/level/level_map_manager.h"
#include "data/settings.h"
#include "engine/game_manager.h"
#include "goals/authoring/sketch.h"
#include "playtest/driver/driver.h"

namespace quillby {

void Driver::installSketches() {
  if (options_.sketches.empty()) {
    return;
  }
  const std::filesystem::path& folder = levels_.emplace().path();
  for (const auto& [number, text] : options_.sketches) {
    LevelMapManager::CreateLevelMapXmlFile(sketch::read(text), number, folder);
  }
  // Points the game to the temporary folder, which lives as long as `levels_` holds it.
  Settings::current().levelFolder = folder;
}

bool Driver::isPlayersTurn() {
  return QVXUtils::gm && QVXUtils::gm->acceptsInput() && QVXUtils::gm->isSettled();
}

void Driver::swap(Cell from, Cell to) {
  // Waiting first ensures there is a game manager to ask for the cells' positions.
  waitUntil(isPlayersTurn, "the player's turn");
  const auto pointOf = [](Cell cell) {
    return Camera::main()->worldToScreen(QVXUtils::gm->getBoardPosition(cell));
  };
  drag(pointOf(from), pointOf(to));
}

}  // namespace quillby
