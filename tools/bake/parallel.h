#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace bake {

/// Calls `work` with every index below `count`, on all cores, and rethrows a failure.
template <typename Work>
void inParallel(std::size_t count, const Work& work) {
  std::atomic<std::size_t> next = 0;
  const auto drain = [&] {
    for (std::size_t index = next++; index < count; index = next++) {
      work(index);
    }
  };
  const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
  std::vector<std::future<void>> workers(std::min(cores, count));
  for (auto& worker : workers) {
    worker = std::async(std::launch::async, drain);
  }
  for (auto& worker : workers) {
    worker.get();
  }
}

}  // namespace bake
