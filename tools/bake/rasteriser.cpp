/*
 * Turns SVG text into an image by running an external program, with a cache keyed by a hash of the
 * text. A new picture is drawn under a scratch name and renamed once it is complete, so a failed
 * run leaves nothing under the cached name.
 */
#include "bake/rasteriser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <vector>

namespace bake {
namespace {

bool run(std::vector<std::string> command) {
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  // `command` is a copy owned by this call, so these pointers stay valid until the child has been
  // started.
  for (std::string& word : command) {
    arguments.push_back(word.data());
  }
  arguments.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) {
    return false;
  }
  int status = 0;
  // A zero status means a normal exit with code 0; death by a signal also counts as failure.
  return waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

Image rasterise(const std::string& svg, const Path& cacheFolder) {
  const Path cached = std::filesystem::absolute(cacheFolder) / (contentHash(svg) + ".png");
  if (std::filesystem::exists(cached)) {
    return readPng(cached);
  }
  std::filesystem::create_directories(cacheFolder);
  const Path input = scratchName(cached);
  const Path output = scratchName(cached);
  writeFile(input, svg);
  const bool drawn = run({"rsvg-convert", "--output", output, input});
  std::filesystem::remove(input);
  if (!drawn) {
    std::filesystem::remove(output);
    throw std::runtime_error("rsvg-convert (package librsvg2-bin) failed or is not installed");
  }
  std::filesystem::rename(output, cached);
  return readPng(cached);
}

}  // namespace bake
