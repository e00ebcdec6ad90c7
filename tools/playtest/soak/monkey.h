#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace quillby {

/// What the monkey has done.
struct MonkeyTally {
  std::int64_t frames = 0;
  std::int64_t actions = 0;
  int restarts = 0;
  /// The levels that it has played to their end.
  int levels = 0;
  /// How often each button has been tapped, by path.
  std::map<std::string, int> taps;
};

/// Gives one game, on a fresh or an advanced save, random input for so many minutes of game time.
/// Throws `DriverError` on a logged failure, on a count below zero, on a level that cannot be
/// played to its end, and when no way leads back to the map. The seed decides everything.
void runMonkey(std::uint64_t seed, int minutes, MonkeyTally& tally);

}  // namespace quillby
