#pragma once

#include "data/game_data_manager.h"
#include "playtest/driver/driver.h"

namespace quillby {

/// A start in a map with so many levels won, and no prompt or hint in the way.
inline DriverOptions mapAfter(int passed, std::string scene = "map") {
  return {.scene = std::move(scene),
          .stored = {{"global_item_level_num", passed}, {"global_item_isRated", 1}},
          .inMemory = true};
}

inline void reloadMap(Driver& game) {
  scenes::load(scenes::currentName());
  game.step(2);
}

}  // namespace quillby
