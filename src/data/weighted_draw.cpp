/*
 * Walks the running sum of the weights up to a drawn number.
 */
#include "data/weighted_draw.h"

#include <numeric>

#include "platform/core/random.h"

namespace quillby {

int drawWeighted(std::span<const int> weights) {
  const int total = std::accumulate(weights.begin(), weights.end(), 0);
  const int drawn = Random::game().range(1, total + 1);
  int sum = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    sum += weights[i];
    // Weights 0, 2, 3: draws 1 and 2 give index 1, draws 3 to 5 index 2.
    if (weights[i] > 0 && drawn <= sum) {
      return static_cast<int>(i);
    }
  }
  return 0;
}

}  // namespace quillby
