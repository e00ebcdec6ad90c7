#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Files that lie beside the save. A name that is not plain names no file, and neither does any
/// name in a run without a data folder.
namespace quillby::dataFiles {

/// Letters, digits, '_', '-' and '.', beginning with neither of the last two.
bool isPlainName(std::string_view name);
/// Empty when the name names no file.
std::filesystem::path path(std::string_view name);
bool exists(std::string_view name);
std::optional<std::string> read(std::string_view name);
/// Replaces the file whole or not at all. A failure is logged.
bool write(std::string_view name, std::string_view bytes);
void remove(std::string_view name);

}  // namespace quillby::dataFiles
