#pragma once

#include <algorithm>
#include <array>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace quillby::save_names {

/// The save itself, and the files that SQLite keeps beside it.
inline constexpr std::array<std::string_view, 4> kEndings{"", "-wal", "-shm", "-journal"};
inline constexpr std::span<const std::string_view> kJournals = std::span(kEndings).subspan(1);

inline std::filesystem::path beside(const std::filesystem::path& file, std::string_view ending) {
  return file.string() + std::string(ending);
}

/// Anything at all has the name, a link that leads nowhere too.
inline bool isThere(const std::filesystem::path& path) {
  std::error_code ignored;
  return std::filesystem::symlink_status(path, ignored).type() !=
         std::filesystem::file_type::not_found;
}

inline bool anyIsThere(const std::filesystem::path& file,
                       std::span<const std::string_view> endings) {
  return std::ranges::any_of(
      endings, [&](std::string_view ending) { return isThere(beside(file, ending)); });
}

}  // namespace quillby::save_names
