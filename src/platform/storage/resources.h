#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/template.h"

namespace quillby {

/// What ships with the game.
namespace resources {

/// The folder of the shipped files, found from the program's own place.
const std::filesystem::path& folder();
/// The bytes of a file under Assets/Resources, named without its ending ("LevelData/12").
std::optional<std::string> readText(std::string_view path);

void addTemplate(std::string path, Template source);
/// Unset when nothing has that path.
Template loadTemplate(std::string_view path);

/// The text of a localisation term, from Assets/Resources/Texts. An unknown term is a failure.
std::string localise(std::string_view term);

}  // namespace resources

/// The whole file, or nothing if it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& file);
/// Replaces the file whole or not at all, and tells which.
[[nodiscard]] bool writeFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace quillby
