#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The settings store: whole numbers and texts by key, kept between runs. All the changes of one
/// frame are saved together or not at all.
namespace quillby::store {

/// `fallback` when the key is absent or holds a text. A number saved wider than this is cut to the
/// nearest that fits; the records bring every saved number into its range when they open.
int getInt(std::string_view key, int fallback = 0);
/// `fallback` when the key is absent or holds a number.
std::string getString(std::string_view key, std::string_view fallback = {});
std::optional<int> findInt(std::string_view key);
/// The number as it was saved, however wide.
std::optional<std::int64_t> findNumber(std::string_view key);
std::optional<std::string> findString(std::string_view key);
void setInt(std::string_view key, int value);
void setString(std::string_view key, std::string_view value);
bool has(std::string_view key);
void remove(std::string_view key);
void removeAll();
/// A saved value that the game cannot use, which `finding` names: the save is kept aside as it was
/// found, and the whole state saved afresh.
void damageFound(std::string_view finding);

}  // namespace quillby::store
