/*
 * Turns star counts of 0 to 3 into rows of three stars, by showing objects for a given count or by
 * swapping sprites for the level a button is named after.
 */
#include "map/panels/star_widgets.h"

#include <charconv>

#include "data/game_data_manager.h"

namespace quillby {
namespace {

constexpr int kMostStars = 3;
constexpr int kRefreshFrames = 6;

}  // namespace

void StarRow::showStars(int count) const {
  if (count >= 0 && count <= kMostStars) {
    stars_1->setActive(count >= 1);
    stars_2->setActive(count >= 2);
    stars_3->setActive(count >= 3);
  }
}

// Leading digits are enough, so "12b" gives 12, and a number too big for an int leaves 0.
int levelNamedBy(const Object& object) {
  int level = 0;
  std::from_chars(object.name.data(), object.name.data() + object.name.size(), level);
  return level;
}

void StarsManager::onUpdate() {
  if (Time::frameCount() % kRefreshFrames == 0) {
    const GameDataManager& game = *GameDataManager::Instance;
    showStars(game.getLevelStars(game.getLevelNumber()));
  }
}

void ScoreStarFromMemory::ShowStar() {
  const int level = levelNamedBy(object());
  const int count = GameDataManager::Instance->getLevelStars(level);
  if (level < 1 || level > std::ssize(GameData::level_infos) || count < 0 || count > kMostStars) {
    return;
  }
  // A count of 2 gives full, full, empty.
  stars_1->set(count >= 1 ? fullStar : emptyStar);
  stars_2->set(count >= 2 ? fullStar : emptyStar);
  stars_3->set(count >= 3 ? fullStar : emptyStar);
}

}  // namespace quillby
