/*
 * Sends each line to stderr and also keeps recent warnings, errors and failures, one list per
 * level, until take collects them. The verbose flag is only stored here: the debug template tests
 * it, while write logs whatever it is given.
 */
#include "platform/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <array>
#include <utility>

namespace quillby::logging {
namespace {

constexpr std::size_t kLinesKept = 64;

bool verboseOn = false;

spdlog::logger& logger() {
  static spdlog::logger instance = [] {
    spdlog::logger made("quillby", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    made.set_pattern("%n: %l: %v");
    // The default level of spdlog is info, which would drop the debug lines.
    made.set_level(spdlog::level::debug);
    return made;
  }();
  return instance;
}

std::vector<std::string>& kept(Level level) {
  static std::array<std::vector<std::string>, 4> lines;
  return lines.at(static_cast<std::size_t>(level));
}

}  // namespace

void write(Level level, std::string_view line) {
  // Must follow the order of Level, whose number picks the entry.
  constexpr std::array kLevels{spdlog::level::debug, spdlog::level::warn, spdlog::level::err,
                               spdlog::level::critical};
  logger().log(kLevels.at(static_cast<std::size_t>(level)), line);
  if (level != Level::Debug) {
    auto& lines = kept(level);
    if (lines.size() == kLinesKept) {
      lines.erase(lines.begin());
    }
    lines.emplace_back(line);
  }
}

void setVerbose(bool verbose) {
  verboseOn = verbose;
}

bool isVerbose() {
  return verboseOn;
}

std::vector<std::string> take(Level level) {
  return std::exchange(kept(level), {});
}

}  // namespace quillby::logging
