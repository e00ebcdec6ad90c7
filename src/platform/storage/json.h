#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quillby {

/// Thrown for a text that is not JSON. The message is one line.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A JSON value. Asking it for something that it does not hold gives nothing, so a document from
/// outside can be walked without checking each step.
class Json {
 public:
  enum class Kind { Null, Bool, Number, String, Array, Object };

  Json() = default;
  Json(bool value) : kind_(Kind::Bool), number_(value ? 1 : 0) {}
  Json(int value) : kind_(Kind::Number), number_(value) {}
  Json(double value) : kind_(Kind::Number), number_(value) {}
  Json(std::string value) : kind_(Kind::String), text_(std::move(value)) {}
  Json(const char* value) : Json(std::string(value)) {}
  static Json array();
  static Json object();

  /// What a key that an object gives twice means.
  enum class Repeats { LastCounts, Refused };

  /// Throws `JsonError`, whose message shows the text only as valid UTF-8.
  static Json parse(std::string_view text, Repeats repeats = Repeats::LastCounts);
  /// The value as one line of text.
  [[nodiscard]] std::string dump() const;

  [[nodiscard]] Kind kind() const { return kind_; }
  [[nodiscard]] std::optional<bool> asBool() const;
  /// Only for a whole number that fits.
  [[nodiscard]] std::optional<int> asInt() const;
  [[nodiscard]] std::optional<double> asNumber() const;
  [[nodiscard]] std::optional<std::string> asString() const;
  /// The entries of an array, or the values of an object in the order of `keys`.
  [[nodiscard]] const std::vector<Json>& items() const { return items_; }
  [[nodiscard]] const std::vector<std::string>& keys() const { return keys_; }
  /// The member of an object; null when there is none.
  const Json& operator[](std::string_view key) const;

  /// Adds an entry to an array.
  Json& add(Json item);
  /// Adds or replaces a member of an object.
  Json& set(std::string key, Json value);

 private:
  friend class JsonBridge;

  Kind kind_ = Kind::Null;
  double number_ = 0;
  std::string text_;
  std::vector<std::string> keys_;
  std::vector<Json> items_;
};

}  // namespace quillby
