#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "platform/scene/routine.h"

namespace quillby {

struct HttpLimits {
  std::chrono::milliseconds time = std::chrono::seconds(20);
  std::size_t bytes = std::size_t{4} << 20;
};

/// One GET over http or https, with certificates verified. It runs beside the game, so no frame
/// waits for it, and is given up when this object goes.
class HttpRequest {
 public:
  explicit HttpRequest(std::string url, HttpLimits limits = {});
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;
  ~HttpRequest();

  /// How many requests exist, for whoever drives the game faster than real time and must wait.
  static int countAlive() { return alive_; }

  [[nodiscard]] bool isDone() const;
  /// Ends when the request is done, and not before the next frame.
  Routine finished() const;

  // Both are for a request that is done.
  /// Empty after a success.
  [[nodiscard]] const std::string& error() const;
  [[nodiscard]] const std::string& body() const;

 private:
  struct Transfer;

  static inline int alive_ = 0;
  std::unique_ptr<Transfer> transfer_;
};

}  // namespace quillby
