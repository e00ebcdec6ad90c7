#pragma once

#include <cstdint>

namespace quillby {

/// How a campaign went.
struct CampaignReport {
  int attempts = 0;
  /// The level that took the most attempts, and how many.
  int hardestLevel = 0;
  int mostAttempts = 0;
  int stars = 0;
  int coins = 0;
  std::int64_t frames = 0;
  /// The resident memory on the map after level 20 and after the last level, in kilobytes.
  std::int64_t earlyMemory = 0;
  std::int64_t finalMemory = 0;
};

/// Plays from an empty save, by taps alone, until `lastLevel` is won. Throws `DriverError` when a
/// level cannot be reached or won, when the save then differs from what was played, or when the
/// memory has grown by more than a tenth since level 20.
CampaignReport runCampaign(std::uint64_t seed, int lastLevel);

}  // namespace quillby
