/*
 * Sets up a map node as it is created: open or locked by comparing its number with the player's
 * current level, and the stars of the level that the parent object names.
 */
#include "map/road/node_controls.h"

#include "data/game_data_manager.h"

namespace quillby {

void ButtonControl::onCreate() {
  const bool open =
      GameData::IsTest || thisLevelName <= GameDataManager::Instance->getCurrentLevelNum();
  unLocked0->setActive(open);
  level_txt->setActive(open);
  locked0->setActive(!open);
  level_numtext->text = object().name;
}

void MapStarsControl::ShowStar() {
  const GameDataManager& game = *GameDataManager::Instance;
  const int level = levelNamedBy(*object().parent());
  // The current level is open but has no stars yet: at level 5, node 4 reads its stars and node 5
  // gets 0.
  showStars(level < game.getCurrentLevelNum() ? game.getLevelStars(level) : 0);
}

}  // namespace quillby
