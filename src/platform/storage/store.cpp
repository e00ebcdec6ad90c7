/*
 * Answers typed reads and passes changes on to the `SaveFile` of the current engine, keeping no
 * state here. The reads share one template that treats a value of the other type as absent, so a
 * fallback covers a wrong type as well as a missing key.
 */
#include "platform/storage/store.h"

#include <algorithm>
#include <limits>

#include "platform/engine.h"
#include "platform/storage/save_file.h"

namespace quillby::store {
namespace {

SaveFile& file() {
  return Engine::current().saveFile();
}

template <class T>
std::optional<T> find(std::string_view key) {
  // The map compares with `std::less<>`, so the view is looked up without making a string of it.
  const auto entry = file().values().find(key);
  if (entry == file().values().end() || !std::holds_alternative<T>(entry->second)) {
    return std::nullopt;
  }
  return std::get<T>(entry->second);
}

}  // namespace

int getInt(std::string_view key, int fallback) {
  return findInt(key).value_or(fallback);
}

std::string getString(std::string_view key, std::string_view fallback) {
  return findString(key).value_or(std::string(fallback));
}

std::optional<int> findInt(std::string_view key) {
  const auto number = findNumber(key);
  if (!number) {
    return std::nullopt;
  }
  using Limits = std::numeric_limits<int>;
  // Clamped while still 64 bits wide: a saved 5000000000 gives 2147483647, where a bare cast would
  // give 705032704.
  return static_cast<int>(std::clamp<std::int64_t>(*number, Limits::min(), Limits::max()));
}

std::optional<std::int64_t> findNumber(std::string_view key) {
  return find<std::int64_t>(key);
}

std::optional<std::string> findString(std::string_view key) {
  return find<std::string>(key);
}

void setInt(std::string_view key, int value) {
  file().set(key, value);
}

void setString(std::string_view key, std::string_view value) {
  file().set(key, std::string(value));
}

bool has(std::string_view key) {
  // True for a value of either type, so `findInt` may still find nothing under the key.
  return file().values().contains(key);
}

void remove(std::string_view key) {
  file().remove(key);
}

void removeAll() {
  file().clear();
}

void damageFound(std::string_view finding) {
  file().damageFound(finding);
}

}  // namespace quillby::store
