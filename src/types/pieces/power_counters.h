#pragma once

#include <algorithm>

namespace quillby {

/// Whether a special piece still has an effect in flight, which the turn must wait for.
bool anyPowerRunning();
void resetPowerCounters();

/// Keeps one of the counters raised for as long as it lives. As a local of a routine, it lowers the
/// counter however that routine ends.
class InFlight {
 public:
  explicit InFlight(int& counter) : counter_(&counter) { ++counter; }
  InFlight(const InFlight&) = delete;
  InFlight& operator=(const InFlight&) = delete;
  // The counter may have been reset meanwhile, and a debt would hide the next effect.
  ~InFlight() { *counter_ = std::max(*counter_ - 1, 0); }

 private:
  int* counter_;
};

}  // namespace quillby
