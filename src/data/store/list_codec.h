#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The stored form of a record's list: Base64 of a type tag followed by little-endian numbers.
namespace quillby::list_codec {

std::string encode(const std::vector<int>& list);
std::string encode(const std::vector<bool>& list);
std::string encode(const std::vector<std::vector<int>>& list);

/// Fills `list` from `text`. A damaged text leaves `list` empty and gives what is wrong with it,
/// named by `key`; a whole one gives an empty text.
std::string read(std::string_view key, std::string_view text, std::vector<int>& list);
std::string read(std::string_view key, std::string_view text, std::vector<bool>& list);
std::string read(std::string_view key, std::string_view text, std::vector<std::vector<int>>& list);

}  // namespace quillby::list_codec
