#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quillby {

/// Thrown when the program finds itself in a state that it should never reach. The engine logs it
/// and ends the callback or routine that it came from.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The log. `debug` is for chatter and shows only with --verbose; `warn` and `error` are for
/// trouble from outside (a bad file, a full disk); `failure` is for our own bugs, and fails tests.
namespace logging {

enum class Level { Debug, Warning, Error, Failure };

void write(Level level, std::string_view line);
void setVerbose(bool verbose);
[[nodiscard]] bool isVerbose();
/// The latest lines logged at `level` since the last call. Debug lines are not kept.
std::vector<std::string> take(Level level);

template <class... Args>
void debug(fmt::format_string<Args...> text, Args&&... args) {
  if (isVerbose()) {
    write(Level::Debug, fmt::format(text, std::forward<Args>(args)...));
  }
}

template <class... Args>
void warn(fmt::format_string<Args...> text, Args&&... args) {
  write(Level::Warning, fmt::format(text, std::forward<Args>(args)...));
}

template <class... Args>
void error(fmt::format_string<Args...> text, Args&&... args) {
  write(Level::Error, fmt::format(text, std::forward<Args>(args)...));
}

template <class... Args>
void failure(fmt::format_string<Args...> text, Args&&... args) {
  write(Level::Failure, fmt::format(text, std::forward<Args>(args)...));
}

}  // namespace logging
}  // namespace quillby
