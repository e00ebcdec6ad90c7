/*
 * Looks boosters up in the constant table by tag or button name, and passes stock changes on to
 * the saved data and the level's interface.
 */
#include "level_ui/boosters/booster.h"

#include "engine/game_manager.h"
#include "level_ui/game_ui_manager.h"

namespace quillby {

const Booster& Booster::of(int tag) {
  // Tags start at 1, so tag 3 reads entry 2. The table must stay in tag order; `at` throws for a
  // tag outside it.
  return kBoosters.at(tag - kShuffle);
}

const Booster* Booster::ofButton(std::string_view name) {
  const auto found = std::ranges::find(kBoosters, name, &Booster::button);
  return found != kBoosters.end() ? &*found : nullptr;
}

void Booster::add(int amount) const {
  (*GameDataManager::Instance.*addToStock)(amount);
  QVXUtils::gm->gum->changePropertystatus(tag);
}

}  // namespace quillby
