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
    return number ? std::optional(*number == 1) : std::nullopt;
  }
}

template <class T>
void reportIfUnreadable(const std::string& key) {
  if (store::has(key) && !findSaved<T>(key)) {
    logging::error("The saved value of {} is of the wrong kind", key);
  }
}

}  // namespace

void Record::open(const Json& dataSet) {
  for (const Field& field : fields_) {
    field.takeFirstRun(dataSet[key_][field.name]);
  }
  load();
}

void Record::ResetAll() {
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
  repair();
}

template <class List>
void Record::addList(std::string_view name, List& list, Length length) {
  const auto firstRun = std::make_shared<List>();
  const auto load = [&list, firstRun, length, key = keyOf(name)] {
    reportIfUnreadable<std::string>(key);
    list = *firstRun;
    if (const auto text = store::findString(key)) {
      list_codec::decode(key, *text, list);
    }
    if (length == Length::Fixed) {
      list.resize(std::min(list.size(), firstRun->size()));
      list.insert(list.end(), firstRun->begin() + std::ssize(list), firstRun->end());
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
Stored<T>::Stored(Record& record, std::string_view name) : key_(record.keyOf(name)) {
  const auto takeFirstRun = [this](const Json& json) { fromJson(json, firstRun_); };
  const auto load = [this] { reportIfUnreadable<T>(key_); };
  record.fields_.push_back({std::string(name), takeFirstRun, load});
}

template <class T>
T Stored<T>::get() const {
  return findSaved<T>(key_).value_or(firstRun_);
}

template <class T>
Stored<T>& Stored<T>::operator=(const T& value) {
  if (value == get()) {
    return *this;
  }
  if constexpr (std::is_same_v<T, std::string>) {
    store::setString(key_, value);
  } else {
    store::setInt(key_, value);
  }
  return *this;
}

template class Stored<int>;
template class Stored<bool>;
template class Stored<std::string>;
template void Record::addList(std::string_view, std::vector<int>&, Length);
template void Record::addList(std::string_view, std::vector<bool>&, Length);
template void Record::addList(std::string_view, std::vector<std::vector<int>>&, Length);
template void Record::write(std::string_view, const std::vector<int>&) const;
template void Record::write(std::string_view, const std::vector<bool>&) const;
template void Record::write(std::string_view, const std::vector<std::vector<int>>&) const;

}  // namespace quillby
