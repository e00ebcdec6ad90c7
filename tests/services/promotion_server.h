#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace quillby {

/// A real HTTP server on loopback that serves whatever files a test gives it.
class PromotionServer {
 public:
  PromotionServer();
  ~PromotionServer();

  [[nodiscard]] std::string url(const std::string& name = {}) const;
  void put(const std::string& name, std::string bytes);
  void redirect(const std::string& name, std::string to);
  /// The names asked for since the last call.
  std::vector<std::string> takeRequests();
  /// Refuses all connections from now on.
  void stop();

  /// Answers are held back while this is set.
  std::atomic<bool> stalled = false;

 private:
  struct State;

  std::unique_ptr<State> state_;
};

}  // namespace quillby
