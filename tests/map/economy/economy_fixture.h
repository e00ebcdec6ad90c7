#pragma once

#include "data/game_data_manager.h"
#include "data/store/list_codec.h"
#include "playtest/driver/driver.h"

namespace quillby {

constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 24 * kHour;

/// The saved coins and boosters, or a change of them.
struct Purse {
  int coins = 0;
  int cell = 0;
  int area = 0;
  int row = 0;
  int column = 0;
  int shuffle = 0;

  static Purse saved() {
    const GlobalDataRecord& data = Records::get().global;
    return {data.coin_count,     data.property_num_one, data.property_num_nine,
            data.property_num_h, data.property_num_v,   data.property_ref};
  }

  /// What has been gained since this purse was noted.
  [[nodiscard]] Purse gain() const {
    const Purse now = saved();
    return {now.coins - coins, now.cell - cell,     now.area - area,
            now.row - row,     now.column - column, now.shuffle - shuffle};
  }

  bool operator==(const Purse&) const = default;
  friend void PrintTo(const Purse& p, std::ostream* out) {
    *out << fmt::format("{} coins, {} cell, {} area, {} row, {} column, {} shuffle", p.coins,
                        p.cell, p.area, p.row, p.column, p.shuffle);
  }
};

inline void setCoins(int coins) {
  GameDataManager::Instance->addConin_Count(coins - Records::get().global.coin_count);
}

/// The scene's component of this type, shown or not.
template <class T>
T& the() {
  return *Ref<T>(scenes::root().getBelow<T>());
}

/// The map of a player who has had the welcome gift and is not asked for a rating.
inline DriverOptions onTheMap(SaveFile::Values stored = {}) {
  stored.emplace("playerFirstGame", 1);
  stored.emplace("global_item_isRated", 1);
  return {.scene = "map", .stored = std::move(stored)};
}

}  // namespace quillby
