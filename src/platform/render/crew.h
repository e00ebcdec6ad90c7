#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace quillby {

/// Threads that share one piece of work at a time, each doing its own part of it, with the thread
/// that asks for it doing the first part.
class Crew {
 public:
  /// A crew of `size` parts, `size - 1` threads of its own.
  explicit Crew(int size);
  Crew(const Crew&) = delete;
  Crew& operator=(const Crew&) = delete;
  ~Crew();

  [[nodiscard]] int size() const { return static_cast<int>(threads_.size()) + 1; }
  /// Runs `work` with each part's number, all at once, and returns when every part is done.
  void run(const std::function<void(int)>& work);

 private:
  void serve(const std::stop_token& stop, int part);

  std::mutex mutex_;
  std::condition_variable_any start_;
  std::condition_variable done_;
  const std::function<void(int)>* work_ = nullptr;
  /// Counts the pieces of work given out, so that each thread does each one once.
  std::uint64_t round_ = 0;
  int busy_ = 0;
  std::vector<std::jthread> threads_;
};

}  // namespace quillby
