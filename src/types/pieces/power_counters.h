#pragma once

#include <algorithm>

namespace quillby {

/// Whether a special piece still has an effect in flight, which the turn must wait for.
bool anyPowerRunning();
/// Whether an effect in flight still has something to do on the board, other than keeping the
/// turn closed for a while after its last hit.
bool anyPowerAtWork();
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

/// Marks the rest of a routine, after its last hit, as a wait that only keeps the turn closed. The
/// routine's own `InFlight` stays raised meanwhile.
class Aftermath {
 public:
  Aftermath();
  Aftermath(const Aftermath&) = delete;
  Aftermath& operator=(const Aftermath&) = delete;
  ~Aftermath();
};

}  // namespace quillby
