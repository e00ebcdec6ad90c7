/*
 * Reads and writes files by plain name in the engine's data folder. The functions share path,
 * which is empty for a refused name or a missing folder; exists is then false, read gives nothing,
 * write logs and fails, and remove does nothing.
 */
#include "platform/storage/data_files.h"

#include "platform/core/log.h"
#include "platform/engine.h"
#include "platform/storage/resources.h"

namespace quillby::dataFiles {
namespace {

constexpr std::size_t kLongestName = 200;
constexpr std::string_view kPlainLetters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-.";

}  // namespace

bool isPlainName(std::string_view name) {
  // A slash is not among the letters and a leading dot is refused, so neither "../a" nor "a/b" can
  // lead out of the folder, while "a.b" passes.
  return !name.empty() && name.size() <= kLongestName && name.front() != '.' &&
         name.front() != '-' && name.find_first_not_of(kPlainLetters) == std::string_view::npos;
}

std::filesystem::path path(std::string_view name) {
  const std::filesystem::path& folder = Engine::current().dataFolder();
  return isPlainName(name) && !folder.empty() ? folder / name : std::filesystem::path();
}

bool exists(std::string_view name) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(path(name), ignored);
}

std::optional<std::string> read(std::string_view name) {
  return exists(name) ? readFile(path(name)) : std::nullopt;
}

bool write(std::string_view name, std::string_view bytes) {
  const std::filesystem::path file = path(name);
  if (file.empty() || !writeFile(file, bytes)) {
    logging::warn("cannot write \"{}\" in the data folder", name);
    return false;
  }
  return true;
}

void remove(std::string_view name) {
  if (std::error_code ignored; exists(name)) {
    std::filesystem::remove(path(name), ignored);
  }
}

}  // namespace quillby::dataFiles
