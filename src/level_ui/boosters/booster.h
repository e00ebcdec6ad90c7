#pragma once

#include <array>
#include <string_view>

#include "data/game_data.h"
#include "data/game_data_manager.h"

namespace quillby {

/// One of the five boosters: its button, its price inside a level, and the player's stock of it.
struct Booster {
  enum Tag : int { kShuffle = 1, kCell, kArea, kRow, kColumn };

  int tag;
  std::string_view button;
  int price;
  const int* stock;
  void (GameDataManager::*addToStock)(int);

  /// The booster of a tag that must exist.
  static const Booster& of(int tag);
  /// The booster whose button has this name; null if none.
  static const Booster* ofButton(std::string_view name);

  [[nodiscard]] int count() const { return *stock; }
  /// Changes the saved stock, and the number on the button.
  void add(int amount) const;
};

inline constexpr std::array<Booster, 5> kBoosters{{
    {Booster::kShuffle, "property_ref", 1000, &PropertyData::property_num_ref,
     &GameDataManager::addPropertyNumRef},
    {Booster::kCell, "property_one", 750, &PropertyData::property_num_one,
     &GameDataManager::addPropertyNumOne},
    {Booster::kArea, "property_nine", 1000, &PropertyData::property_num_nine,
     &GameDataManager::addPropertyNumNine},
    {Booster::kRow, "property_h", 1500, &PropertyData::property_num_h,
     &GameDataManager::addPropertyNumH},
    {Booster::kColumn, "property_v", 2500, &PropertyData::property_num_v,
     &GameDataManager::addPropertyNumV},
}};

}  // namespace quillby
