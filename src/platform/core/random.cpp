/*
 * Turns a 64-bit state into repeatable numbers. Each draw advances its stream, so adding or
 * removing one shifts all that follow; the two shared streams belong to the engine.
 */
#include "platform/core/random.h"

#include "platform/engine.h"

namespace quillby {

Random& Random::game() {
  return Engine::current().gameRandom;
}

Random& Random::looks() {
  return Engine::current().looksRandom;
}

// A counter put through a mixing function (SplitMix64), so neighbouring seeds are unrelated.
std::uint64_t Random::next() {
  std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
  mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
  return mixed ^ (mixed >> 31);
}

int Random::range(int low, int high) {
  // Returns without a draw, and keeps the modulus below from being zero.
  if (high <= low) {
    return low;
  }
  // Subtracts in 64 bits, since the width of a range can exceed an int.
  const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
  return static_cast<int>(low + static_cast<std::int64_t>(next() % count));
}

float Random::between(float low, float high) {
  constexpr int kBits = 24;
  // A float holds 24 bits exactly, and dividing by the largest such value lets the share reach 1.
  const float share = static_cast<float>(next() >> (64 - kBits)) / ((1 << kBits) - 1);
  return low + (high - low) * share;
}

}  // namespace quillby
