#include "platform/storage/json.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace quillby {
namespace {

constexpr int kDeepest = 64;
/// Up to here a double holds every whole number.
constexpr double kLargestWhole = 9007199254740992.0;

bool isWholeUpTo(double number, double limit) {
  return std::abs(number) <= limit && std::trunc(number) == number;
}

}  // namespace

/// Converts between our value and the library's.
class JsonBridge {
 public:
  static Json from(const nlohmann::json& source, int depth) {
    if (depth > kDeepest) {
      throw JsonError("the values are nested too deeply");
    }
    if (source.is_boolean()) {
      return source.get<bool>();
    }
    if (source.is_number()) {
      return source.get<double>();
    }
    if (source.is_string()) {
      return source.get<std::string>();
    }
    if (source.is_null()) {
      return {};
    }
    Json value = source.is_object() ? Json::object() : Json::array();
    for (auto entry = source.begin(); entry != source.end(); ++entry) {
      if (source.is_object()) {
        value.keys_.push_back(entry.key());
      }
      value.items_.push_back(from(*entry, depth + 1));
    }
    return value;
  }

  static void write(const Json& value, std::string& out) {
    switch (value.kind_) {
      case Json::Kind::Null:
        out += "null";
        break;
      case Json::Kind::Bool:
        out += value.number_ != 0 ? "true" : "false";
        break;
      case Json::Kind::Number:
        out += isWholeUpTo(value.number_, kLargestWhole)
                   ? std::to_string(std::llround(value.number_))
                   : nlohmann::json(value.number_).dump();
        break;
      case Json::Kind::String:
        out += quoted(value.text_);
        break;
      case Json::Kind::Array:
      case Json::Kind::Object:
        writeItems(value, out);
        break;
    }
  }

 private:
  static std::string quoted(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }

  static void writeItems(const Json& value, std::string& out) {
    const bool named = value.kind_ == Json::Kind::Object;
    out += named ? '{' : '[';
    for (std::size_t i = 0; i < value.items_.size(); ++i) {
      out += i > 0 ? "," : "";
      out += named ? quoted(value.keys_.at(i)) + ":" : "";
      write(value.items_[i], out);
    }
    out += named ? '}' : ']';
  }
};

Json Json::array() {
  Json value;
  value.kind_ = Kind::Array;
  return value;
}

Json Json::object() {
  Json value;
  value.kind_ = Kind::Object;
  return value;
}

Json Json::parse(std::string_view text) {
  try {
    return JsonBridge::from(nlohmann::json::parse(text), 0);
  } catch (const nlohmann::json::exception& error) {
    // The library's message opens with its own error code in brackets.
    const std::string message = error.what();
    throw JsonError(message.substr(message.find(' ') + 1));
  }
}

std::string Json::dump() const {
  std::string out;
  JsonBridge::write(*this, out);
  return out;
}

std::optional<bool> Json::asBool() const {
  return kind_ == Kind::Bool ? std::optional(number_ != 0) : std::nullopt;
}

std::optional<int> Json::asInt() const {
  if (kind_ != Kind::Number || !isWholeUpTo(number_, std::numeric_limits<int>::max())) {
    return std::nullopt;
  }
  return static_cast<int>(number_);
}

std::optional<double> Json::asNumber() const {
  return kind_ == Kind::Number ? std::optional(number_) : std::nullopt;
}

std::optional<std::string> Json::asString() const {
  return kind_ == Kind::String ? std::optional(text_) : std::nullopt;
}

const Json& Json::operator[](std::string_view key) const {
  static const Json kNull;
  const auto found = std::ranges::find(keys_, key);
  return found == keys_.end() ? kNull : items_[found - keys_.begin()];
}

Json& Json::add(Json item) {
  items_.push_back(std::move(item));
  return *this;
}

Json& Json::set(std::string key, Json value) {
  const auto found = std::ranges::find(keys_, key);
  if (found != keys_.end()) {
    items_[found - keys_.begin()] = std::move(value);
    return *this;
  }
  keys_.push_back(std::move(key));
  return add(std::move(value));
}

}  // namespace quillby
