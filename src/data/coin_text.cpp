/*
 * Groups the digits of a coin count with commas, by division and remainder.
 */
#include "data/coin_text.h"

#include <fmt/core.h>

#include <cstdlib>

namespace quillby {

std::string coinText(int coins) {
  constexpr int kThousand = 1000;
  constexpr int kMillion = kThousand * kThousand;
  // A remainder keeps the sign of `coins`, so `abs` leaves the minus to the first group: -1234567
  // splits into -1, 234 and 567.
  const int units = std::abs(coins % kThousand);
  if (coins / kMillion != 0) {
    const int thousands = std::abs(coins % kMillion / kThousand);
    return fmt::format("{},{:03},{:03}", coins / kMillion, thousands, units);
  }
  if (coins / kThousand != 0) {
    return fmt::format("{},{:03}", coins / kThousand, units);
  }
  return std::to_string(coins);
}

}  // namespace quillby
