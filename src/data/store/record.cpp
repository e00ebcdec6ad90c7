/*
 * Keeps named fields in the settings store and corrects unusable saved values when a record opens.
 * Constructing a Stored or calling addList registers a Field with two steps: takeFirstRun reads
 * the data set's value, and load checks what was saved. Record::open runs the first step for the
 * fields, then the second, then repair. Lists live in memory and are saved by write, while a
 * Stored goes to the store for each read.
 */
#include "data/store/record.h"

#include "data/store/list_codec.h"
#include "platform/platform.h"
#include "platform/storage/json.h"

namespace quillby {
namespace {

void fromJson(const Json& json, int& value) {
  value = json.asInt().value_or(0);
}

void fromJson(const Json& json, bool& value) {
  value = json.asBool().value_or(false);
}

void fromJson(const Json& json, std::string& value) {
  value = json.asString().value_or("");
}

template <class T>
void fromJson(const Json& json, std::vector<T>& list) {
  list.clear();
  for (const Json& item : json.items()) {
    T value{};
    fromJson(item, value);
    list.push_back(value);
  }
}

template <class T>
std::optional<T> findSaved(const std::string& key) {
  if constexpr (std::is_same_v<T, std::string>) {
    return store::findString(key);
  } else if constexpr (std::is_same_v<T, int>) {
    return store::findInt(key);
  } else {
    const auto number = store::findInt(key);
    // A saved number other than 1 reads as off. Nothing saved stays nothing, so that get can fall
    // back to the first-run value.
    return number ? std::optional(*number == 1) : std::nullopt;
  }
}

template <class T>
void keepSavedInRange(const std::string& key, Range range) {
  if constexpr (std::is_same_v<T, int>) {
    keepInRange(key, range);
  } else if constexpr (std::is_same_v<T, bool>) {
    keepSwitch(key, SwitchReading::OnlyOne);
  }
}

/// True when a number of the list was outside `range`, and has been brought into it.
template <class List>
bool keepSavedInRange(const std::string& key, List& list, Range range) {
  if constexpr (std::is_same_v<List, std::vector<int>>) {
    return keepInRange(key, list, range);
  }
  return false;
}

/// A saved value of the wrong kind is damage: it is dropped, so the field has its first-run value
/// in this run and the next, and said once.
template <class T>
void dropIfUnreadable(const std::string& key) {
  if (store::has(key) && !findSaved<T>(key)) {
    store::damageFound(fmt::format("The saved value of {} is of the wrong kind", key));
    store::remove(key);
  }
}

std::int64_t keptOf(std::int64_t number, Range range) {
  if (number >= range.lowest && number <= range.highest) {
    return number;
  }
  // With kCount, -5 becomes 0; a range whose `outside` is set gives that number instead.
  return range.outside.value_or(std::clamp(number, range.lowest, range.highest));
}

}  // namespace

void reportRepair(std::string_view key, std::int64_t was, std::int64_t now) {
  logging::warn("The saved value of {} was {}, which the game cannot use; it is now {}", key, was,
                now);
}

void keepInRange(std::string_view key, Range range) {
  const auto number = store::findNumber(key);
  if (!number) {
    return;
  }
  if (const std::int64_t kept = keptOf(*number, range); kept != *number) {
    reportRepair(key, *number, kept);
    store::setInt(key, static_cast<int>(kept));
  }
}

void keepSwitch(std::string_view key, SwitchReading reading) {
  const auto number = store::findNumber(key);
  if (!number) {
    return;
  }
  const bool on = reading == SwitchReading::OnlyOne ? *number == 1 : *number != 0;
  // A range of one number forces the saved one to it: 7 becomes 1 under NotZero and 0 under
  // OnlyOne, which is how it was read before.
  keepInRange(key, {.lowest = on ? 1 : 0, .highest = on ? 1 : 0});
}

bool keepInRange(std::string_view key, std::vector<int>& list, Range range) {
  const auto outside = std::ranges::find_if(
      list, [&](std::int64_t number) { return number < range.lowest || number > range.highest; });
  if (outside == list.end()) {
    return false;
  }
  // Copied before the loop overwrites it. The iterator stays valid because the list keeps its
  // length, so the log line can show the first outside number before and after.
  const std::int64_t was = *outside;
  for (int& number : list) {
    number = static_cast<int>(keptOf(number, range));
  }
  reportRepair(key, was, *outside);
  return true;
}

void Record::open(const Json& dataSet) {
  // The first-run values must be in place before load, which falls back on them.
  for (const Field& field : fields_) {
    field.takeFirstRun(dataSet[key_][field.name]);
  }
  load();
}

void Record::ResetAll() {
  // Only the saved values go. The first-run values that open took are still held, and load returns
  // to them.
  for (const Field& field : fields_) {
    store::remove(keyOf(field.name));
  }
  load();
}

std::string Record::keyOf(std::string_view name) const {
  return fmt::format("{}_{}", key_, name);
}

void Record::load() {
  for (const Field& field : fields_) {
    field.load();
  }
  // Runs after the whole loop because a repair may need several fields: DailyRewardRecord bounds
  // its days by the length of a loaded list.
  repair();
}

template <class List>
void Record::addList(std::string_view name, List& list, Length length, Range range) {
  // Shared by both functions below: takeFirstRun fills it, and load copies from it at each open
  // and reset.
  const auto firstRun = std::make_shared<List>();
  // Holds `list` by reference, so the list must live as long as the record, as a member does.
  // Records cannot be copied, which keeps the reference right.
  const auto load = [&list, firstRun, length, range, key = keyOf(name)] {
    dropIfUnreadable<std::string>(key);
    list = *firstRun;
    bool damaged = false;
    if (const auto text = store::findString(key)) {
      const std::string fault = list_codec::read(key, *text, list);
      damaged = !fault.empty();
      if (damaged) {
        store::damageFound(fault);
      }
    }
    // First-run {1, 1, 1, 1} with saved {5, 6} gives {5, 6, 1, 1}, and a longer saved list is cut.
    // A damaged list arrives empty, so a Fixed one becomes the first-run list and a Free one stays
    // empty.
    if (length == Length::Fixed) {
      list.resize(std::min(list.size(), firstRun->size()));
      list.insert(list.end(), firstRun->begin() + std::ssize(list), firstRun->end());
    }
    // Saved as the game now holds it, so that the next run finds the same and has nothing to say.
    if (keepSavedInRange(key, list, range) || damaged) {
      store::setString(key, list_codec::encode(list));
    }
  };
  const auto takeFirstRun = [firstRun](const Json& json) { fromJson(json, *firstRun); };
  fields_.push_back({std::string(name), takeFirstRun, load});
}

template <class List>
void Record::write(std::string_view name, const List& list) const {
  store::setString(keyOf(name), list_codec::encode(list));
}

template <class T>
Stored<T>::Stored(Record& record, std::string_view name, Range range) : key_(record.keyOf(name)) {
  // Both functions hold `this`, which stays right because a Stored cannot be copied; it must live
  // as long as its record uses them.
  const auto takeFirstRun = [this](const Json& json) { fromJson(json, firstRun_); };
  const auto load = [this, range] {
    dropIfUnreadable<T>(key_);
    keepSavedInRange<T>(key_, range);
  };
  record.fields_.push_back({std::string(name), takeFirstRun, load});
}

template <class T>
T Stored<T>::get() const {
  return findSaved<T>(key_).value_or(firstRun_);
}

template <class T>
Stored<T>& Stored<T>::operator=(const T& value) {
  // Compares with what get gives, so assigning the first-run value while nothing is saved leaves
  // the key absent.
  if (value == get()) {
    return *this;
  }
  if constexpr (std::is_same_v<T, std::string>) {
    store::setString(key_, value);
  } else {
    // A switch is saved as 1 or 0, the form that findSaved expects.
    store::setInt(key_, value);
  }
  return *this;
}

// The templates are defined in this file, so a further field type needs its own line here to link.
template class Stored<int>;
template class Stored<bool>;
template class Stored<std::string>;
template void Record::addList(std::string_view, std::vector<int>&, Length, Range);
template void Record::addList(std::string_view, std::vector<bool>&, Length, Range);
template void Record::addList(std::string_view, std::vector<std::vector<int>>&, Length, Range);
template void Record::write(std::string_view, const std::vector<int>&) const;
template void Record::write(std::string_view, const std::vector<bool>&) const;
template void Record::write(std::string_view, const std::vector<std::vector<int>>&) const;

}  // namespace quillby
