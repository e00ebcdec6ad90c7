/*
 * Checks how coin amounts are written out and that random draws keep to their weights.
 */
#include "data/coin_text.h"
#include "data/weighted_draw.h"

namespace quillby {
namespace {

TEST(CoinText, GroupsThousandsAndMillions) {
  const std::vector<std::pair<int, const char*>> cases = {
      {999, "999"}, {1050, "1,050"},  {1000005, "1,000,005"}, {1234567890, "1234,567,890"},
      {-5, "-5"},   {-1005, "-1,005"}};
  for (const auto& [coins, text] : cases) {
    EXPECT_EQ(coinText(coins), text);
  }
}

TEST(WeightedDraw, FollowsTheWeights) {
  // The draws below need this engine alive, though they never name it.
  const Engine engine;
  std::array<int, 4> drawn{};
  for (int i = 0; i < 4000; ++i) {
    ++drawn.at(drawWeighted(std::array{0, 1, 0, 3}));
  }
  EXPECT_EQ(drawn[0] + drawn[2], 0);
  // Weight 1 of 4 in total gives about 1000 of 4000 draws.
  EXPECT_NEAR(drawn[1], 1000, 100);
  EXPECT_EQ(drawWeighted(std::array{0, 0}), 0);
}

}  // namespace
}  // namespace quillby
