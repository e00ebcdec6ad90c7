#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The stored form of a record's list: Base64 of a type tag followed by little-endian numbers.
namespace quillby::list_codec {

std::string encode(const std::vector<int>& list);
std::string encode(const std::vector<bool>& list);
std::string encode(const std::vector<std::vector<int>>& list);

/// A damaged text is logged under `key` and leaves `list` empty.
void decode(std::string_view key, std::string_view text, std::vector<int>& list);
void decode(std::string_view key, std::string_view text, std::vector<bool>& list);
void decode(std::string_view key, std::string_view text, std::vector<std::vector<int>>& list);

}  // namespace quillby::list_codec
