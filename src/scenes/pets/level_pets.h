#pragma once

#include "platform/platform.h"

namespace quillby {

class GameUIManager;

/// The templates of the eleven figures that may stand above the board.
void addLevelFigures(GameUIManager& gum);

/// All that pets add to a level: the figures, "SkillImgPanel", the coins on the win panel and the
/// companion on the lose panel. The top bar and both panels must have been built.
void buildLevelPets(Object& root, GameUIManager& gum);

}  // namespace quillby
