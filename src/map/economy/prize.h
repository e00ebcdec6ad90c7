#pragma once

#include <vector>

#include "data/game_data.h"

namespace quillby {

/// Some coins, or some boosters of one kind: what the shop sells and the rewards pay.
struct Prize {
  using Kind = SnowMissionGameData::Reward;
  using enum SnowMissionGameData::Reward;

  Kind kind = Coins;
  int amount = 0;

  /// Adds it to the saved game.
  void pay() const;
  [[nodiscard]] const char* picture() const;
};

using Prizes = std::vector<Prize>;

void pay(const Prizes& prizes);

}  // namespace quillby
