/*
 * Holds a JSON value as a kind with a number, a text and lists of keys and items, and leaves
 * parsing and quoting to a library. parse runs the library, with a callback where repeated keys
 * are refused, and JsonBridge copies the result recursively into our values. dump walks them back
 * into text. The getters check the kind first and give nothing on a mismatch.
 */
#include "platform/storage/json.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

namespace quillby {
namespace {

constexpr int kDeepest = 64;
/// Up to here a double holds every whole number.
constexpr double kLargestWhole = 9007199254740992.0;

bool isWholeUpTo(double number, double limit) {
  // NaN fails the first comparison and infinity exceeds the limit, so neither counts as whole.
  return std::abs(number) <= limit && std::trunc(number) == number;
}

/// The length of the UTF-8 character that starts the text, or 0 when it does not start with one.
std::size_t characterLength(std::string_view text) {
  // Without the cast, bytes from 0x80 up would be negative where char is signed. The text must not
  // be empty, as its first byte is read unchecked.
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) {
    return 1;
  }
  // The lowest second byte, and the highest, rule out overlong forms, surrogates and values
  // beyond the last character.
  struct Form {
    unsigned char first, last, secondLow, secondHigh;
    std::size_t length;
  };
  // The bytes E2 82 AC match the form E1 to EC, 82 lies within 80 to BF, and the result is 3. ED
  // A0 80, a surrogate, fails because A0 is above 9F. C0 and C1 match no form at all.
  constexpr std::array kForms{Form{0xC2, 0xDF, 0x80, 0xBF, 2}, Form{0xE0, 0xE0, 0xA0, 0xBF, 3},
                              Form{0xE1, 0xEC, 0x80, 0xBF, 3}, Form{0xED, 0xED, 0x80, 0x9F, 3},
                              Form{0xEE, 0xEF, 0x80, 0xBF, 3}, Form{0xF0, 0xF0, 0x90, 0xBF, 4},
                              Form{0xF1, 0xF3, 0x80, 0xBF, 4}, Form{0xF4, 0xF4, 0x80, 0x8F, 4}};
  const auto form = std::ranges::find_if(
      kForms, [lead](const Form& each) { return lead >= each.first && lead <= each.last; });
  // The length is tested before the second byte is read, so a character cut off at the end of the
  // text gives 0.
  if (form == kForms.end() || text.size() < form->length || byte(1) < form->secondLow ||
      byte(1) > form->secondHigh) {
    return 0;
  }
  for (std::size_t i = 2; i < form->length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) {
      return 0;
    }
  }
  return form->length;
}

/// The text with every byte that is not part of a UTF-8 character written as \xNN.
std::string validUtf8(std::string_view text) {
  std::string shown;
  while (!text.empty()) {
    const std::size_t length = characterLength(text);
    if (length == 0) {
      shown += fmt::format("\\x{:02X}", static_cast<unsigned char>(text.front()));
      // Drops a single byte, so that a character right behind a bad byte is still found: FF 41
      // becomes \xFF followed by A.
      text.remove_prefix(1);
    } else {
      shown += text.substr(0, length);
      text.remove_prefix(length);
    }
  }
  return shown;
}

}  // namespace

/// Converts between our value and the library's.
class JsonBridge {
 public:
  static Json from(const nlohmann::json& source, int depth) {
    // The outermost value has depth 0, so 65 levels pass and the next one throws.
    if (depth > kDeepest) {
      throw JsonError("the values are nested too deeply");
    }
    if (source.is_boolean()) {
      return source.get<bool>();
    }
    if (source.is_number()) {
      // Whole numbers become doubles too, so those beyond 2^53 may be rounded: 9007199254740993
      // turns into 9007199254740992.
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
        // The library's objects are sorted by key, so parsed members come in that order and not in
        // the text's.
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
        // A whole number is written without a fraction, 3.0 as 3, and llround cannot overflow
        // within this limit. Others go to the library, which writes NaN and infinity as null.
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
    // With replace, invalid UTF-8 becomes the replacement character; the library's default would
    // throw.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }

  static void writeItems(const Json& value, std::string& out) {
    const bool named = value.kind_ == Json::Kind::Object;
    out += named ? '{' : '[';
    for (std::size_t i = 0; i < value.items_.size(); ++i) {
      out += i > 0 ? "," : "";
      // Relies on keys_ and items_ running in parallel, as set and from keep them for objects.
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

Json Json::parse(std::string_view text, Repeats repeats) {
  // The keys of each object that is open, from the outermost in.
  std::vector<std::set<std::string>> keys;
  // Each open object has a set of its own, so {"a":{"a":1}} passes, while {"a":1,"a":2} throws at
  // the second key.
  const nlohmann::json::parser_callback_t noteKeys =
      [&](int /*depth*/, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        using enum nlohmann::json::parse_event_t;
        if (event == object_start) {
          keys.emplace_back();
        } else if (event == object_end) {
          keys.pop_back();
        } else if (event == key && !keys.back().insert(parsed.get<std::string>()).second) {
          throw JsonError(
              fmt::format("the key {} is given twice", Json(parsed.get<std::string>()).dump()));
        }
        // Returning false would discard the value from the result.
        return true;
      };
  // A JsonError from the callback or the bridge is not one of the library's exceptions, so it
  // passes the catch unchanged.
  try {
    return JsonBridge::from(repeats == Repeats::Refused ? nlohmann::json::parse(text, noteKeys)
                                                        : nlohmann::json::parse(text),
                            0);
  } catch (const nlohmann::json::exception& error) {
    // The library's message opens with its own error code in brackets, and may quote the text.
    const std::string message = error.what();
    // Cuts everything up to the first space. If there is none, npos + 1 wraps to 0 and the whole
    // message stays.
    throw JsonError(validUtf8(message.substr(message.find(' ') + 1)));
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
  // 3.0 gives 3 and 3.5 gives nothing. The range check comes first because casting a double that
  // does not fit is undefined.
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
  // Static, so the reference outlives the call and a lookup in a missing member gives null again.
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
    // A replaced member keeps its place in the order.
    items_[found - keys_.begin()] = std::move(value);
    return *this;
  }
  keys_.push_back(std::move(key));
  return add(std::move(value));
}

}  // namespace quillby
