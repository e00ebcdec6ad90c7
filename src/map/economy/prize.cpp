/*
 * Turns the kind of a prize into its effect, through one table that gives each kind both its
 * picture and the saved-game method that adds it. Paying a list pays its entries one by one, so
 * two entries of the same kind both count.
 */
#include "map/economy/prize.h"

#include "data/game_data_manager.h"

namespace quillby {
namespace {

struct KindInfo {
  const char* picture;
  void (GameDataManager::*add)(int);
};

// In the order of `Prize::Kind`.
constexpr std::array<KindInfo, 6> kKinds{{{"coins_2", &GameDataManager::addConin_Count},
                                          {"booster_nine", &GameDataManager::addPropertyNumNine},
                                          {"booster_ref", &GameDataManager::addPropertyNumRef},
                                          {"booster_h", &GameDataManager::addPropertyNumH},
                                          {"booster_v", &GameDataManager::addPropertyNumV},
                                          {"booster_one", &GameDataManager::addPropertyNumOne}}};

}  // namespace

void Prize::pay() const {
  // `at` throws for a kind beyond the table's rows, so a new kind needs its row before it can be
  // paid.
  std::invoke(kKinds.at(kind).add, *GameDataManager::Instance, amount);
}

const char* Prize::picture() const {
  constexpr int kHeap = 1000;
  constexpr int kSack = 2500;
  // Only coins change their picture with the amount: 999 keep the table's "coins_2", 1000 give
  // "coins_3", and 2500 give "coins_4".
  if (kind == Coins && amount >= kHeap) {
    return amount >= kSack ? "coins_4" : "coins_3";
  }
  return kKinds.at(kind).picture;
}

void pay(const Prizes& prizes) {
  for (const Prize& prize : prizes) {
    prize.pay();
  }
}

}  // namespace quillby
