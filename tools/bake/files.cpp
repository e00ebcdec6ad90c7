/*
 * Small file helpers that give the bake repeatable order, complete output files and short content
 * names.
 */
#include "bake/files.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace bake {

std::vector<Path> listFolder(const Path& folder) {
  std::vector<Path> paths;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    paths.push_back(entry.path());
  }
  std::ranges::sort(paths);
  return paths;
}

Path scratchName(const Path& path) {
  static std::atomic<int> count = 0;
  // The process id separates processes, and the atomic counter separates calls within one.
  return fmt::format("{}.{}-{}.tmp", path.string(), getpid(), count++);
}

std::string readFile(const Path& path) {
  std::ostringstream bytes;
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  return bytes.str();
}

void writeFile(const Path& path, std::string_view bytes) {
  const Path scratch = scratchName(path);
  std::ofstream file(scratch, std::ios::binary);
  file << bytes;
  // Closing flushes the buffer, so a full disk shows up in the check below, before the rename
  // replaces the old file.
  file.close();
  if (!file) {
    throw std::runtime_error(fmt::format("cannot write {}", path.string()));
  }
  std::filesystem::rename(scratch, path);
}

std::string contentHash(std::string_view bytes) {
  constexpr std::uint64_t kFnvBasis = 0xcbf29ce484222325;
  constexpr std::uint64_t kFnvPrime = 0x100000001b3;
  std::uint64_t hash = kFnvBasis;
  for (const char byte : bytes) {
    // The 64-bit FNV-1a hash; the product wraps. The cast stops bytes above 127 from being
    // sign-extended into the upper bits.
    hash = (hash ^ static_cast<std::uint8_t>(byte)) * kFnvPrime;
  }
  return fmt::format("{:016x}", hash);
}

}  // namespace bake
