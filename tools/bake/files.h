#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

using Path = std::filesystem::path;

/// The entries of a folder, in name order so that every machine bakes the same pages.
std::vector<Path> listFolder(const Path& folder);

/// A name beside `path` that no other thread or process uses, to be renamed to it when complete.
Path scratchName(const Path& path);

std::string readFile(const Path& path);

/// Writes a file whole or not at all.
void writeFile(const Path& path, std::string_view bytes);

/// A short name that changes whenever the bytes do.
std::string contentHash(std::string_view bytes);

}  // namespace bake
